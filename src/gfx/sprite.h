// Run-length sprites drawn straight into a 16-bit target: plain, mirrored, half
// size, translucent, and from a given row. The decoders do not clip: the caller
// guarantees that the rectangle fits, and blocks are checked when they are loaded
// (RLE_Block_Pruefen).
#pragma once
#include <cstdint>

#define BLIT_RLE_ARGS const void *data, uint32_t unused, int w, int h, uint16_t *dst, int x, int y, int stride

int Blit_RLE16(BLIT_RLE_ARGS);
int Blit_RLE16_Mirror(BLIT_RLE_ARGS);
int Blit_RLE16_Half(BLIT_RLE_ARGS);
int Blit_RLE8(BLIT_RLE_ARGS, const uint16_t* palette);
int Blit_RLE8_Mirror(BLIT_RLE_ARGS, const uint16_t* palette);
int Blit_RLE8_Half(BLIT_RLE_ARGS, const uint16_t* palette);
int Blit_RLE8_Half_Mirror(BLIT_RLE_ARGS, const uint16_t* palette);
int Blit_RLE565_Translucent(BLIT_RLE_ARGS, int level);
int Blit_RLE16_Half_Translucent(BLIT_RLE_ARGS, int level);

// The same, drawing only sprite columns left .. left+window_w-1, the first at x.
int Blit_RLE16_Ab_Zeile_Fenster(const void* data, const uint32_t* row_table, int left, int start_row,
                                int window_w, int row_count, int w, uint16_t* dst, int x, int y, int stride);
