// Test seams of the blit kernels: what a test cannot reach through the kernels themselves.
// Only tests and the module's own folder include this header.
#pragma once
#include "gfx/blitkern.h"

// The instruction-set levels the wide pixel loops come in, 0 the plain one: how many of
// them this processor runs, and each one's name.
int Blit_Kern_Stufen();
const char* Blit_Kern_Stufe_Name(int stufe);
// The loops take the given level (one this processor runs) from now on; -1 the best again.
void Blit_Kern_Stufe_Setzen(int stufe);

// The game itself does not call these; only the tests do.
int Blit_Copy16_Block(BLIT_KERN_ARGS(uint16_t));
int Blit_Copy16_Key(BLIT_KERN_ARGS(uint16_t), uint16_t key);
int Blit_Key0_Dunkel555(BLIT_KERN_ARGS(uint16_t), int level);
int Blit_Key0_Dunkel565(BLIT_KERN_ARGS(uint16_t), int level);
int Blit_Mask_Dunkel555(BLIT_KERN_ARGS(uint16_t), int level, const uint8_t* mask);
int Blit_Mask_Dunkel565(BLIT_KERN_ARGS(uint16_t), int level, const uint8_t* mask);
