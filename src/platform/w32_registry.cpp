#include "platform/w32_registry.h"

int W32_Win_Check_Installation() { return 1; }
int W32_Dir_Init() { return 1; }
