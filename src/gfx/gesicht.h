// Player faces: composed from parts by the player's 32-bit face code, tinted in the
// club's colours, scaled into a box and kept in the image cache.
//
// Layout of the face-part resource (resource-file table entry 18, spieler_gesicht.res;
// data/README-gesicht.md says the same for the artists). Every entry is a picture
// (type 14); 216 entries, 0..215:
//
//   vector  role                         pictures  entries
//    0      head base (type 0, type 1)       2      0..1
//    2      type 0, part 2                  31      2..32
//    3      type 0, part 3                  62     33..94
//    4      type 0, part 4                  31     95..125
//    5      type 0, part 5                  32    126..157
//    1      type 0, part 1                  12    158..169
//    7      type 1, part 2                   2    170..171
//    8      type 1, part 3                  10    172..181
//    9      type 1, part 4                  10    182..191
//   10      type 1, part 5                  10    192..201
//    6      type 1, part 1                  10    202..211
//   11      type 0 tint masks (colour 1, 2)  2    212..213
//   12      type 1 tint masks (colour 1, 2)  2    214..215
//
// The tint masks follow the last part picture, so no entry is both a part and a mask.
// Head bases are 85 x 100 (the default box); parts have the head base's size and are
// drawn over it with colour key; a tint mask is a picture of the head base's size whose
// 1-bit mask plane marks the pixels that take the hue of the club colour.
//
// Face code: bits 0-1 type (1..3 all mean type 1), 2-6 part 1, 7-12 part 2, 13-19
// part 3, 20-25 part 4, 26-31 part 5; bit 31 set: the player's picture file instead.
#pragma once
#include "gfx/gfx.h"
#include <cstdint>

struct Rastport;

constexpr int GESICHT_VEKTOREN = 13;
constexpr int GESICHT_BREITE = 85;
constexpr int GESICHT_HOEHE = 100;
constexpr uint32_t GESICHT_FOTO = 0x80000000u;

struct Gesicht_Vektor {
    int anzahl;
    int erster_eintrag;
};
extern const Gesicht_Vektor Gesicht_Vektoren[GESICHT_VEKTOREN];

// The decoded face code: type 0 or 1 and the five part numbers, each limited to the
// largest of its vector.
struct Gesicht_Teile {
    int typ;
    int teil[5];
};
Gesicht_Teile Gesicht_Code_Zerlegen(uint32_t code);
// How many pictures the face has for part 1..5 of type 0 or 1: the part numbers it draws
// apart (a larger one draws the last picture); 0 for another part or type.
int Gesicht_Teil_Anzahl(int typ, int teil);

int Gesicht_Teile_Laden();

// Draws the player's face at (x, y) in a box (width <= 0: 85, height <= 0: 100).
void Gesicht_Zeichnen(int spieler, int team, Rastport* target, int x, int y, int width, int height);
// Composes the face and draws it at its own size, without the cache.
void Gesicht_Zeichnen_Direkt(int spieler, int team, Rastport* target, int x, int y);
