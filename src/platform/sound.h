// Sound and music.
#pragma once

int W32_Sound_Init();
void W32_Sound_Close();
void W32_Sound_Pause_All();
void W32_Sound_Resume_All();
