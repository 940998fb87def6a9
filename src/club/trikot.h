// Shirts and colours: the 80 shirt designs, the colour set a design writes into a
// team's TEAM_FARBEN, the colour comparison, the choice of non-clashing shirts before
// a match and the drawing of a design's pictures.
#pragma once
#include "gfx/resdateien.h"

#include <cstdint>

struct Rastport;

constexpr int TRIKOT_ANZAHL = 80;
constexpr int TRIKOT_TOLERANZ = 120;
// The resource-file table entry that holds the shirt pictures: 13 per design from
// entry 16 + 13 x design; the picture six further on is its alpha companion.
constexpr int TRIKOT_RESDATEI = RESDATEI_TRIKOT;
constexpr int TRIKOT_BILDER_PRO_DESIGN = 13;

// Shirt kinds: 0 shirt, 1 alternative, 2 goalkeeper, 3 alternative goalkeeper.
enum Trikot_Art { TRIKOT_SPIELER = 0, TRIKOT_ALTERNATIV = 1, TRIKOT_TORWART = 2, TRIKOT_ALTERNATIV_TORWART = 3 };

// One design: colour 1, colour 2, 0, colour 3, 0, first picture, design number; a colour
// is R + G x 256 + B x 65536.
struct Trikot_Struktur {
    int32_t farbe_1;
    int32_t farbe_2;
    int32_t frei_1;
    int32_t farbe_3;
    int32_t frei_2;
    int32_t bild;
    int32_t nummer;
};
static_assert(sizeof(Trikot_Struktur) == 28);
extern const Trikot_Struktur TrikotStructure[TRIKOT_ANZAHL];

const Trikot_Struktur* Trikot_Get_TrikotStructure(int design);
int Trikot_Get_Team_TrikotNr(int team, int art);
bool Trikot_Set_TrikotNr(int team, int design, int art);
bool Trikot_Farbe_Aehnlich(int32_t a, int32_t b, int toleranz);
int Trikot_Is_Trikot_Equal(int design_1, int design_2, int toleranz, bool streng);
// Whether two designs can be mistaken for each other on the pitch: first or second colours
// alike as drawn, or as the match view lifts them (there grey turns nearly white and orange
// nearly yellow). False for a number that is no design.
bool Trikot_Verwechselbar(int design_1, int design_2);
// modus 0 the field players' shirts, 2 the goalkeepers'. A shirt that clashes gives way to
// the club's alternative, and when that clashes too a design drawn from the game's random
// table becomes the new alternative.
bool Trikot_Team_VS_Team(int heim, int auswaerts, int* heim_aus, int* auswaerts_aus, int modus);
// The designs two clubs wear in a match, chosen as Trikot_Team_VS_Team chooses them but
// without drawing or storing anything: where that would draw a new design, the lowest clear
// one stands in. False when a club lacks a shirt or goalkeeper shirt design.
struct Trikot_Spiel {
    int heim, gast, heim_torwart, gast_torwart;
};
bool Trikot_Spiel_Zeigen(int heim, int auswaerts, Trikot_Spiel* aus);
// wert_1/wert_2: mode 2 the level; modes 4 and 5 the shadow size; mode 6 level and shadow size.
bool Trikot_Blt_Trikot(Rastport* ziel, int design, int x, int y, int offset, int modus, int wert_1 = -1,
                       int wert_2 = -1);
// The loaded picture (Rastport_Befreien releases it), NULL for a bad design or no picture.
Rastport* Trikot_Get_RP_Bitmap(int design, int offset);
