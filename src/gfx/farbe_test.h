// What only the tests reach of farbe: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "gfx/farbe.h"

uint16_t Farbe_565_Zu_555(uint16_t p);
void Farbe_Zeile_555_Zu_565(const uint16_t* source, uint16_t* target, int count);
int Farbe_RGB_Helligkeit(int r, int g, int b);
uint16_t Farbe_Kontrastfarbe(uint16_t pixel, int depth);

// palette8: 256 entries of R, G, B bytes (0..255).
int Farbe_Palette_Naechste(uint16_t pixel, int depth, const uint8_t* palette8);
void Blt_RGB_Zu_HSL(int packed, Blt_HSL* out);
void Blt_HSL_Zu_RGB(float hue, float lightness, float saturation, uint8_t* r, uint8_t* g, uint8_t* b);
