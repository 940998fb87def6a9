// JPEG pictures: decoding into and encoding out of 16-bit pixel buffers of the
// display's formats (555, 565) and 24-bit RGB, through libjpeg-turbo.
//
// Every decode takes the capacity of the target buffer in bytes and refuses a picture
// that needs more: the size read before and the file decoded later may differ.
#pragma once
#include <cstddef>
#include <cstdint>

struct Rastport;

// Sides beyond this are refused before anything is allocated for them.
constexpr int BILD_MAX_SEITE = 4096;

// R, G, B triplets to pixels of depth 15, 16 or 24, and back from 15 or 16; 1 or 0.
int Jpeg_RGB_Zu_Pixel(const uint8_t* rgb, void* pixels, size_t count, int depth);
int Jpeg_Pixel_Zu_RGB(const void* pixels, uint8_t* rgb, size_t count, int depth);

// The picture's size; the depth is always reported as 24. 1 or 0.
int Jpeg_Datei_Groesse(const char* name, int* depth, int* width, int* height);
int Jpeg_Puffer_Groesse(const void* data, size_t size, int* depth, int* width, int* height);

// Decodes the whole picture into the target (width x height pixels of the depth).
int Jpeg_Datei_Laden(const char* name, void* target, size_t capacity, int depth);
int Jpeg_Puffer_Laden(const void* data, size_t size, void* target, size_t capacity, int depth);

// Encodes width x height pixels of depth 15 or 16; subsampling mod 3 picks none, 4:2:2
// or 4:1:1, quality is taken mod 101. A new H block of *used bytes, or NULL.
uint8_t* Jpeg_Puffer_Schreiben(const void* pixels, int width, int height, int depth, size_t* used, int subsampling,
                               int quality);
