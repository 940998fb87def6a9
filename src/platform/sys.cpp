#include "platform/sys.h"

// No intro player is installed with the game; start-up goes straight on.
void Sys_Run_Intro() {}
void Sys_Run_Outro() {}
