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
