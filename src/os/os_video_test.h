// What only the tests reach of os_video: the game itself never calls these.
#pragma once
#include "os/os_video.h"

bool Os_Video_Display_Is_Open();
unsigned Os_Video_Frames_Shown();
void Os_Video_Null_Set_Faults(const Os_Video_Null_Faults* faults);
