// RESF resource files: numbered entries of pictures, fonts, sprites and raw blocks.
#pragma once

// Loads entry `eintrag` of the open resource file `slot`. For a raw block,
// `extra` (when not NULL) points at a uint32_t that receives its length.
// The loaded object belongs to the caller; NULL when nothing could be loaded.
void* Resf_Laden(int slot, int eintrag, int tiefe, void* extra);
