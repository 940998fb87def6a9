// Test seams of the blit kernels: what a test cannot reach through the kernels themselves.
// Only tests and the module's own folder include this header.
#pragma once

// The instruction-set levels the wide pixel loops come in, 0 the plain one: how many of
// them this processor runs, and each one's name.
int Blit_Kern_Stufen();
const char* Blit_Kern_Stufe_Name(int stufe);
// The loops take the given level (one this processor runs) from now on; -1 the best again.
void Blit_Kern_Stufe_Setzen(int stufe);
