// Rastports: every picture, glyph strip, sprite and drawing target of the game, the
// display's among them, their bitmaps, the NALP form they are stored in, the packed
// bitmaps unpacked on first use, the run-length sprite block and the RGB byte planes.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int BITMAP_METHODE_KEINE = 0;
constexpr int BITMAP_METHODE_JPEG = 10;
constexpr int BITMAP_METHODE_ZLIB = 11;

struct Bitmap {
    int32_t tag = 0;          // 255 on the screen's bitmap
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;        // 8, 15 (555) or 16 (565); bytes per pixel (depth+1)/8
    uint16_t key_colour = 0;  // the key the plain colour-key copy skips
    uint32_t packed_size = 0;
    uint32_t raw_size = 0;
    uint8_t method = 0;       // 0 none, 10 JPEG, 11 zlib
    uint8_t keep_pixels = 0;
    uint8_t keep_packed = 0;
    uint8_t screen_flag = 0;
    uint16_t* palette = nullptr; // 256 colours
    uint8_t* packed = nullptr;
    void* pixels = nullptr;
};

struct Rastport {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t state = 0;       // byte 0: RGB planes current; byte 1: a flag of the picture scaling
    uint32_t reserved[2] = {0, 0};
    uint32_t rle_size = 0;
    Bitmap* bitmap = nullptr;
    uint8_t* mask = nullptr;  // 1 bit per pixel, LSB first, set = opaque
    Bitmap* bitmap2 = nullptr;
    Bitmap* bitmap3 = nullptr;
    uint8_t* alpha = nullptr; // one byte per pixel
    uint8_t* rle = nullptr;   // the sprite block, RLE_Kopf first
    uint8_t* rgb = nullptr;   // 3*w*h bytes, not owned
};

// The stored rastport record behind "NALP": the pointer words only say "present".
struct __attribute__((packed)) Rastport_Satz {
    int32_t width;
    int32_t height;
    uint32_t state;
    uint32_t reserved[2];
    uint32_t rle_size;
    uint32_t bitmap;
    uint32_t mask;
    uint32_t bitmap2;
    uint32_t bitmap3;
    uint32_t alpha;
    uint32_t rle;
    uint32_t rgb;
};
static_assert(sizeof(Rastport_Satz) == 52);
static_assert(offsetof(Rastport_Satz, rle_size) == 20);
static_assert(offsetof(Rastport_Satz, bitmap) == 24);
static_assert(offsetof(Rastport_Satz, rgb) == 48);

struct __attribute__((packed)) Bitmap_Satz {
    int32_t tag;
    int32_t width;
    int32_t height;
    int32_t depth;
    uint8_t reserved1[12];
    uint16_t key_colour;
    uint16_t reserved2;
    uint32_t reserved3;
    uint32_t packed_size;
    uint32_t raw_size;
    uint8_t method;
    uint8_t keep_pixels;
    uint8_t keep_packed;
    uint8_t screen_flag;
    uint8_t reserved4[12];
    uint32_t palette;
    uint32_t packed;
    uint32_t pixels;
};
static_assert(sizeof(Bitmap_Satz) == 72);
static_assert(offsetof(Bitmap_Satz, key_colour) == 28);
static_assert(offsetof(Bitmap_Satz, packed_size) == 36);
static_assert(offsetof(Bitmap_Satz, raw_size) == 40);
static_assert(offsetof(Bitmap_Satz, method) == 44);
static_assert(offsetof(Bitmap_Satz, screen_flag) == 47);
static_assert(offsetof(Bitmap_Satz, palette) == 60);
static_assert(offsetof(Bitmap_Satz, pixels) == 68);

// Head of a run-length sprite block; the row table and the pixel data follow it.
// The three reference words hold 1 (present) or 0; the data is found from the head.
struct __attribute__((packed)) RLE_Kopf {
    int16_t width;
    int16_t height;
    int16_t x_offset;
    int16_t y_offset;
    uint32_t reserved1;
    uint32_t decoder_word; // handed to the row decoders, which ignore it
    uint32_t reserved2;
    uint8_t mirrored;
    uint8_t reserved3[3];
    uint32_t data_ref;
    uint32_t rows_ref;
    uint32_t palette_ref;
};
static_assert(sizeof(RLE_Kopf) == 36);
static_assert(offsetof(RLE_Kopf, decoder_word) == 12);
static_assert(offsetof(RLE_Kopf, mirrored) == 20);
static_assert(offsetof(RLE_Kopf, data_ref) == 24);
static_assert(offsetof(RLE_Kopf, palette_ref) == 32);

// The display's rastport over the frame buffer; NULL until Rastport_Screen_Init.
// The menus draw through the first reference, the 2D match view through the second.
extern Rastport* Screen_Rastport;
extern Rastport* Screen_Rastport_Spiel;

// Bytes of one pixel; 0 for a depth beyond 32 bits or below 1, which no bitmap has.
inline int Bitmap_Pixelbytes(int depth) { return depth > 0 && depth <= 32 ? (depth + 1) / 8 : 0; }

Rastport* Rastport_Erzeugen(int width, int height, int depth, int no_bitmap, int flags);
Rastport* Rastport_Befreien(Rastport* rp);
// A scratch rastport of width x height at the depth whose pixels are all 0; NULL when
// the rastport or its bitmap cannot be had.
Rastport* Rastport_Erzeugen_Leer(int width, int height, int depth);
// True when the rastport is as Rastport_Erzeugen(width, height, depth, 0, 0) made it, its
// pixels aside: one plain bitmap of its size and depth, nothing else attached.
bool Rastport_Wie_Erzeugt(const Rastport* rp, int width, int height, int depth);
// True when the colour bitmap holds the rastport's width x height pixels at depth 15 or
// 16, so that the 16-bit loops may address them.
bool Rastport_Pixel16(const Rastport* rp);
int Rastport_Maskengroesse(int width, int height);
Bitmap* Bitmap_Erzeugen(int width, int height, int depth, int tag);
Bitmap* Bitmap_Befreien(Bitmap* bm);

int Rastport_Screen_Init();
int Rastport_Bitmap_Entpacken(Rastport* rp);
int Rastport_Bitmap_Nach_Blit(Rastport* rp);
int Bitmap_Entpacken(Bitmap* bm);
int Bitmap_Packen(Bitmap* bm, int method);

// NALP form on an open file handle (positioned at the record).
int Rastport_Schreiben(int file, const Rastport* rp);
Rastport* Rastport_Lesen(int file);
int Rastport_Groesse(const Rastport* rp);
int Bitmap_Schreiben(int file, const Bitmap* bm);
Bitmap* Bitmap_Lesen(int file);
int Bitmap_Groesse(const Bitmap* bm);

// The same form in memory, for resource entries already loaded and for the data kit.
// The reader never reads beyond size bytes; *used (may be NULL) receives the bytes taken.
Rastport* Rastport_Lesen_Speicher(const void* data, size_t size, size_t* used);
// Writes into out (capacity bytes); returns the bytes written, 0 when it does not fit.
size_t Rastport_Schreiben_Speicher(const Rastport* rp, void* out, size_t capacity);

// Checks a sprite block: head, row table and every row's runs adding up to the width
// with all codes and pixels inside the block. bits is 16 (16-bit codes) or 8 (palette).
int RLE_Block_Pruefen(const uint8_t* block, size_t size, int bits);
// Pixel data and row table of a block (block + 36 + 4*height, block + 36).
const uint8_t* RLE_Block_Daten(const uint8_t* block);
// Builds a 16-bit sprite block from w x h pixels (0 transparent) into a new H block;
// *size receives its size. The sprites of the data kit and tests are made with it.
uint8_t* RLE_Block_Erzeugen16(const uint16_t* pixels, int width, int height, uint32_t* size);

// The shade table: every pixel darkened to 120/128 per channel, 0 kept out of reach.
extern uint16_t* Schattentabelle;
int Rastport_Schattentabelle_Init(int depth);
void Rastport_Schattentabelle_Befreien();
