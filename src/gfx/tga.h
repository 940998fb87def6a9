// TGA pictures: uncompressed 8, 16, 24 and 32-bit files read into 16-bit pixel buffers
// of the display's formats, 24-bit buffers or 8-bit buffers with a palette, and
// written from 8-bit or 16-bit buffers.
//
// Like the JPEG decoder, every read takes the target's capacity in bytes and refuses a
// picture that needs more.
#pragma once
#include <cstddef>
#include <cstdint>

struct Rastport;

struct __attribute__((packed)) Tga_Kopf {
    uint8_t id_laenge;
    uint8_t farbtabelle_typ;
    uint8_t bild_typ;
    uint16_t farbtabelle_erster;
    uint16_t farbtabelle_laenge;
    uint8_t farbtabelle_bits;
    uint16_t x_ursprung;
    uint16_t y_ursprung;
    uint16_t breite;
    uint16_t hoehe;
    uint8_t tiefe;
    uint8_t beschreibung; // 0x20: rows top-down
};
static_assert(sizeof(Tga_Kopf) == 18);
static_assert(offsetof(Tga_Kopf, farbtabelle_laenge) == 5);
static_assert(offsetof(Tga_Kopf, breite) == 12);
static_assert(offsetof(Tga_Kopf, tiefe) == 16);

// The header's pixel depth and size; 1 when a usable header was read.
int Tga_Datei_Groesse(const char* name, int* depth, int* width, int* height);
int Tga_Puffer_Groesse(const void* data, size_t size, int* depth, int* width, int* height);

// Reads the pixels into target (capacity bytes) at the target depth (8, 15, 16, 24);
// palette (768 bytes, may be NULL) receives an 8-bit file's colour map in 6-bit
// channels. 1 when the file and target depths are a supported pair and all was read.
int Tga_Datei_Laden(const char* name, void* target, size_t capacity, int depth, uint8_t* palette);
int Tga_Puffer_Laden(const void* data, size_t size, void* target, size_t capacity, int depth, uint8_t* palette);

// A rastport of the header's size at the depth (-1 = 16) with the pixels read.
Rastport* Tga_Rastport_Aus_Puffer(const void* data, size_t size, int depth);
