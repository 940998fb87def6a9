// What only the tests reach of sprite: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "gfx/sprite.h"

int Blit_RLE555_Translucent(BLIT_RLE_ARGS, int level);
int Blit_RLE565_Translucent_Mirror(BLIT_RLE_ARGS, int level);
int Blit_RLE555_Translucent_Mirror(BLIT_RLE_ARGS, int level);

// Draws rows start_row .. start_row+row_count-1; row k > 0 begins at row_table[k-1]
// (in 16-bit words from the start of the data).
int Blit_RLE16_Ab_Zeile(const void* data, const uint32_t* row_table, uint32_t unused, int start_row, int w,
                        int row_count, uint16_t* dst, int x, int y, int stride);
