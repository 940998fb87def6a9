#include "platform/sound.h"

// Silent until the mixer is wired in: the game runs without sound, as it does
// when no sound device is present.
int W32_Sound_Init() { return 1; }
void W32_Sound_Close() {}
void W32_Sound_Pause_All() {}
void W32_Sound_Resume_All() {}
