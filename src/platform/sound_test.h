// Test seams of the sound module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "platform/sound.h"

// Tests supply effect data without resource files: the loader returns a guarded
// block (W32_Memory_H_Alloc) and its size, or NULL. nullptr restores the
// resource-file loader.
using Sound_Effekt_Lader_Fn = void* (*)(int n, uint32_t* size);
void Sound_Effekt_Lader_Hook_Setzen(Sound_Effekt_Lader_Fn fn);
