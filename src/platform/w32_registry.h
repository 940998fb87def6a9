// Registry, installation check and the table of work directories.
#pragma once

int W32_Win_Check_Installation();
int W32_Dir_Init();
