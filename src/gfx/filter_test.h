// What only the tests reach of filter: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "gfx/filter.h"

// A faded caption: the marked-up text drawn into a scratch picture and blended onto
// the target at the level in percent; y is the baseline.
int Blt_Text_Transparent(Rastport* target, FONT* font, const char* text, int x, int y, int level);
void Blend_Key_Zeilen(const uint16_t* source, uint16_t* target, int unused, int width, int rows, uint16_t key,
                      int weight);
void Blend_Flaechen(const uint16_t* source, uint16_t* target, int depth, int width, int rows, int weight);
void Blend_Abdunkeln(uint16_t* pixels, int depth, int width, int rows, int weight);
