// Test seams of the sockettools module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "net/sockettools.h"

// The time one connect may take (tests shorten it); 0 restores the default.
void SocketTools_Warten_Hook_Setzen(int ms);
// Checks queued or under way.
int SocketTools_Offen();
