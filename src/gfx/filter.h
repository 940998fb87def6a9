// Image filters: region darkening through the shade table, the soft drop shadow
// of crests and trophies, and a few blends kept for later use.
#pragma once
#include <cstdint>

struct Rastport;
struct FONT;

// Shadow parameters: offsets, kernel size and strength; NULL means 2, 2, 5, 0.
struct Schatten_Parameter {
    int32_t x_offset;
    int32_t y_offset;
    int32_t size;
    int32_t strength;
};

// Darkens the region (x, y, w, h) of the target: plane[r*w + c] is how many times
// the shade table is applied to the pixel under it.
int Rastport_Abdunkeln(Rastport* target, const uint8_t* plane, int x, int y, int w, int h);
int Rastport_Schatten_Zeichnen(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int tx, int ty,
                               const Schatten_Parameter* params);
// The k x k darkening counts for a shadow of the given size and strength (k = 3, 5,
// 7 or 9, returned); out holds at least 81 values.
int Rastport_Schatten_Kern(int size, int strength, uint8_t* out);

// A faded caption: the marked-up text drawn into a scratch picture and blended onto
// the target at the level in percent; y is the baseline.
int Blt_Text_Transparent(Rastport* target, FONT* font, const char* text, int x, int y, int level);

int Blt_Alpha(Rastport* src, Rastport* alpha, int sx, int sy, int w, int h, Rastport* target, int tx, int ty);
void Blend_Key_Zeilen(const uint16_t* source, uint16_t* target, int unused, int width, int rows, uint16_t key,
                      int weight);
void Blend_Flaechen(const uint16_t* source, uint16_t* target, int depth, int width, int rows, int weight);
void Blend_Abdunkeln(uint16_t* pixels, int depth, int width, int rows, int weight);
