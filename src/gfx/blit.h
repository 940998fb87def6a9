// The blitter: the one drawing call of the game, its options and presets, fills,
// frames, lines and the fast byte copy.
#pragma once
#include "gfx/gfx.h"
#include <cstddef>
#include <cstdint>

struct Rastport;

struct Blit_Parameter {
    int32_t colour_key = 0;   // skip key-coloured source pixels
    int32_t mask = 0;         // only pixels set in the source's mask plane
    int32_t alpha = 0;        // blend through the source's alpha plane
    int32_t third_bitmap = 0; // read by no mode
    int32_t tint = 0;         // blend the source with a colour at a level
    int32_t rle = 0;          // the source is the sprite block
    int32_t grey = 0;
    int32_t glyph = 0;        // the source is a coverage map blending the colour
    int32_t level2 = 0;       // read by no mode
    int32_t level = 0;        // 0..128: 128 all source, 0 all colour
    uint16_t colour = 0;      // tint and glyph colour
    uint16_t key_colour = 0;  // key of the key+tint and key+grey modes
};

constexpr int BLIT_PRESET_ANZAHL = 10;
// The ten shared option records and the table of references every call site passes
// from. They are read-only: a caller that needs another colour or level copies one.
extern const Blit_Parameter Blit_Parameter_Satz[BLIT_PRESET_ANZAHL];
extern const Blit_Parameter* const Blit_Preset[BLIT_PRESET_ANZAHL];

int Blit_Draw(Rastport* src, int sx, int sy, int w, int h, Rastport* dst, int tx, int ty,
              const Blit_Parameter* options);
// The alpha mode with one alpha for every pixel in place of the source's plane: the
// same pixels as Blit_Draw with preset 8 and a plane filled with it, without the plane.
int Blit_Draw_Alpha(Rastport* src, int sx, int sy, int w, int h, Rastport* dst, int tx, int ty, uint8_t alpha);
int Blit_Optionen_Pruefen(const Rastport* src, Blit_Parameter* options);
int Blit_Clip(int* sx, int* sy, int* w, int* h, int src_w, int src_h, int* tx, int* ty, int dst_w, int dst_h);
int Blit_Clip_Rect(int width, int height, int* x, int* y, int* w, int* h);
int Blit_Fill(Rastport* dst, int x, int y, int w, int h, int colour, const Blit_Parameter* options);
int Blit_Frame(Rastport* rp, int x, int y, int w, int h, int colour, int f, const Blit_Parameter* options);
void Blit_Fill16(uint16_t* pixels, int x, int y, int w, int h, int stride, uint16_t colour);

