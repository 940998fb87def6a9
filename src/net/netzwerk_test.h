// Test seams of the netzwerk module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "net/netzwerk.h"

// Tests stand in for the server: the hook gets the request and its values in the
// order of the type string; nullptr restores the idle connection.
using Internet_Client_Read_Fn = int (*)(int request, const char* types, va_list values);
void Internet_Client_Read_Hook_Setzen(Internet_Client_Read_Fn fn);
