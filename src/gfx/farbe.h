// Pixel formats and colours: the 565 display format, the 555 format of depth-15
// bitmaps, conversions to and from R, G, B, palettes and the YIQ recolouring of
// shirts and faces.
#pragma once
#include "gfx/gfx.h"
#include <cstdint>

struct Bitmap;

int Farbe_Kanal_Begrenzen(int v);
uint16_t Farbe_RGB_Zu_565(int r, int g, int b);
uint16_t Farbe_RGB_Zu_555(int r, int g, int b);
uint16_t Farbe_Pixel_Aus_RGB(int depth, int r, int g, int b);
uint16_t Farbe_RGB_Zu_Screen_Pixel(int r, int g, int b);
void Farbe_Pixel_Zu_RGB(uint16_t pixel, int depth, int* r, int* g, int* b);
uint16_t Farbe_555_Zu_565(uint16_t p);
int Blt_RGB_Packen(int r, int g, int b);
void Blt_RGB_Entpacken(int packed, int* r, int* g, int* b);

void Farbe_Zeile_565_Zu_555(const uint16_t* source, uint16_t* target, int count);
// palette6: 256 entries of R, G, B bytes with channels 0..63.
void Farbe_Palette8_Zu_555(const uint8_t* pixels, uint16_t* target, int width, int height, const uint8_t* palette6);
void Farbe_Palette8_Zu_565(const uint8_t* pixels, uint16_t* target, int width, int height, const uint8_t* palette6);

void Farbe_RGB_Zu_YIQ(int r, int g, int b, int* y, int* i, int* q);
void Farbe_YIQ_Zu_RGB(int y, int i, int q, int* r, int* g, int* b);
void Farbe_Palette_Umfaerben(int r, int g, int b, const uint8_t* palette6, const int* indices, int reference,
                             int count, uint16_t* target);
void Farbe_Pixel_Umfaerben(uint16_t* pixels, const uint8_t* mask, uint16_t base, int depth, int count);

int Farbe_Pixel_Helligkeit(uint16_t pixel, int depth);

struct Blt_HSL {
    float hue;        // degrees 0..360
    float lightness;  // 0..1
    float saturation; // 0..1
};
float Blt_Farbton_Kanal(float m1, float m2, float h);
