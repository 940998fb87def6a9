// What only the tests reach of sys: the game itself never calls these.
#pragma once
#include "platform/sys.h"

void Sys_Player_Program_Set(const char* path);
