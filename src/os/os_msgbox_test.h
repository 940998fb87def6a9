// Test seams of the os_msgbox module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "os/os_msgbox.h"

// Tests capture boxes instead of showing them; nullptr restores the real box.
using Os_Message_Box_Fn = void (*)(const char* caption, const char* text);
void Os_Message_Box_Hook_Setzen(Os_Message_Box_Fn fn);
