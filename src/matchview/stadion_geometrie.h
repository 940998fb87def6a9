// Where things stand on the full-scale pitch picture (3610 x 980): the seats of the
// spectator zones, the advertising boards, the goal parts, and how the view's sprite
// and picture sets lie in their resource files. The view places its sprites by these
// tables and the data kit draws the stands, boards and goals to match them.
#pragma once

#include <cstdint>

constexpr int RASEN_BREITE = 3610, RASEN_HOEHE = 980;
constexpr int RASEN_STILE = 7;

// ---- spectator zones ---------------------------------------------------------------

// Zone q belongs to stand place ZONE_TRIBUENE[q]; zones 3 to 6 have no seats.
constexpr int ZUSCHAUER_ZONEN = 8;
inline constexpr int ZONE_TRIBUENE[ZUSCHAUER_ZONEN] = {0, 1, 1, 2, 3, 4, 4, 5};

struct Zuschauer_Zone {
    int reihen;
    int sektor;
    int plaetze[16];
    int start[16][2];
    int schritt_a[2]; // after seats 0, 1, 2 of every four
    int schritt_b[2]; // after seat 3 of every four (the gangway)
};

// Table A: stand types 2, 3 and 4.
inline constexpr Zuschauer_Zone ZUSCHAUER_ZONEN_A[ZUSCHAUER_ZONEN] = {
    {3, 6, {6, 14, 22}, {{648, 31}, {688, 80}, {729, 130}}, {23, -6}, {37, -8}},
    {5, 10, {36, 32, 24, 16, 8}, {{1708, 28}, {1853, 4}, {2104, 7}, {2355, 10}, {2606, 13}}, {22, 5}, {40, 11}},
    {6, 10, {33, 32, 30, 28, 27, 25}, {{2749, 288}, {2789, 238}, {2830, 189}, {2871, 139}, {2913, 89}, {2956, 39}}, {22, 5}, {40, 11}},
    {0, 0, {}, {}, {0, 0}, {0, 0}},
    {0, 0, {}, {}, {0, 0}, {0, 0}},
    {0, 0, {}, {}, {0, 0}, {0, 0}},
    {0, 0, {}, {}, {0, 0}, {0, 0}},
    {7, 6, {15, 13, 12, 10, 8, 3, 0}, {{354, 223}, {314, 174}, {273, 124}, {232, 75}, {191, 26}, {42, 2}, {0, 0}}, {-23, 6}, {-37, 8}},
};

// Table B: stand type 1, the large stands.
inline constexpr Zuschauer_Zone ZUSCHAUER_ZONEN_B[ZUSCHAUER_ZONEN] = {
    {7, 6, {20, 18, 16, 12, 11, 7, 4}, {{719, 137}, {702, 117}, {685, 98}, {671, 78}, {655, 59}, {638, 40}, {621, 20}}, {23, -6}, {37, -8}},
    {14, 10, {4, 5, 8, 11, 14, 16, 20, 24, 26, 28, 32, 36, 36, 36},
     {{2835, 9}, {2819, 28}, {2802, 47}, {2786, 67}, {2770, 87}, {2753, 106}, {2735, 124}, {2720, 144}, {2702, 164},
      {2687, 184}, {2671, 203}, {2654, 222}, {2636, 242}, {2619, 261}},
     {-23, -6}, {-37, -8}},
    {15, 10, {24, 25, 26, 27, 27, 28, 28, 28, 28, 28, 29, 30, 30, 32, 32},
     {{2973, 19}, {2957, 39}, {2939, 58}, {2923, 77}, {2907, 97}, {2890, 116}, {2874, 136}, {2858, 156}, {2842, 175},
      {2826, 195}, {2809, 214}, {2792, 234}, {2776, 253}, {2759, 273}, {2745, 291}},
     {22, 5}, {40, 11}},
    {0, 0, {}, {}, {0, 0}, {0, 0}},
    {0, 0, {}, {}, {0, 0}, {0, 0}},
    {0, 0, {}, {}, {0, 0}, {0, 0}},
    {0, 0, {}, {}, {0, 0}, {0, 0}},
    {12, 6, {6, 8, 8, 10, 10, 11, 12, 12, 12, 12, 13, 14},
     {{175, 13}, {190, 33}, {207, 52}, {223, 72}, {240, 91}, {259, 111}, {273, 130}, {292, 149}, {306, 169}, {323, 187},
      {339, 208}, {350, 228}},
     {-23, 6}, {-37, 8}},
};

// The spectators' 15 frame sets: entries of the stadium graphics file, by set.
constexpr int ZUSCHAUER_SAETZE = 15;
inline constexpr int ZUSCHAUER_SATZ_EINTRAG[ZUSCHAUER_SAETZE] = {193, 189, 190, 191, 192, 197, 198, 194,
                                                                  195, 196, 199, 200, 201, 202, 203};

// An ordinary stand's spectator (table A) sits this far from his seat point.
constexpr int ZUSCHAUER_A_VERSATZ_X = -6, ZUSCHAUER_A_VERSATZ_Y = 14;

// Stand models: the stands file holds place k of model t at entry k + 6 t (model 0
// has no entry for place 5).
constexpr int TRIBUENEN_PLAETZE = 6, TRIBUENEN_MODELLE = 5;
constexpr int Tribuene_Eintrag(int platz, int modell) { return platz + 6 * modell; }

// ---- advertising boards --------------------------------------------------------------

struct Bande {
    int16_t x, y;
    uint8_t art; // 0 along the goal lines, 1 along the touchlines
};
constexpr int BANDEN = 42, BANDEN_HINTEN = 20;
inline constexpr Bande BANDEN_TABELLE[BANDEN] = {
    {117, 338, 0},  {239, 307, 0},  {361, 277, 0},  {922, 137, 0},  {1044, 107, 0}, {1166, 76, 0},  {1542, 76, 1},
    {1663, 106, 1}, {1784, 136, 1}, {1904, 166, 1}, {2025, 196, 1}, {2146, 227, 1}, {2267, 257, 1}, {2630, 347, 1},
    {2751, 378, 1}, {2872, 408, 1}, {2993, 438, 1}, {3114, 468, 1}, {3235, 499, 1}, {3356, 529, 1}, {2317, 889, 0},
    {2439, 858, 0}, {2561, 828, 0}, {3123, 687, 0}, {3244, 657, 0}, {3367, 626, 0}, {103, 435, 1},  {224, 465, 1},
    {345, 495, 1},  {466, 525, 1},  {586, 556, 1},  {707, 586, 1},  {828, 616, 1},  {949, 647, 1},  {1070, 677, 1},
    {1191, 707, 1}, {1312, 738, 1}, {1433, 768, 1}, {1554, 798, 1}, {1675, 829, 1}, {1797, 859, 1}, {1918, 889, 1},
};

// ---- goals -----------------------------------------------------------------------------

// The six parts of each goal by their bit: sprite of the goal's set, position, glass
// (drawn translucent) or solid. Index 0..5 = bits 1, 2, 4, 8, 16, 32.
struct Torteil {
    int sprite;
    int16_t x, y;
    uint8_t glas;
};
inline constexpr Torteil TOR_HINTEN[6] = {{0, 631, 178, 0}, {2, 804, 172, 1}, {1, 630, 216, 1},
                                          {3, 630, 174, 1}, {4, 642, 172, 1}, {5, 620, 159, 0}};
inline constexpr Torteil TOR_VORNE[6] = {{0, 2753, 698, 0}, {1, 2755, 742, 1}, {2, 2929, 698, 1},
                                         {3, 2787, 711, 1}, {4, 2755, 698, 1}, {5, 2786, 703, 0}};

// ---- what the view loads --------------------------------------------------------------

// Stadium sprites (type 40): first entry and count of each set.
struct Satz {
    int erster, anzahl;
};
inline constexpr Satz STADION_SPRITE_SAETZE[8] = {{0, 6}, {6, 6}, {144, 1}, {30, 99}, {130, 5}, {135, 9}, {12, 9}, {21, 9}};
// The extra sprite drawn onto every pitch picture, and where.
constexpr int STADION_SPRITE_EXTRA = 145;
constexpr int STADION_SPRITE_EXTRA_X = 2243, STADION_SPRITE_EXTRA_Y = 157;

// Pictures of the stadium bitmaps (0, 1) and the stadium menu (2..6).
inline constexpr Satz STADION_BILD_SAETZE[7] = {{0, 2}, {2, 16}, {18, 16}, {0, 3}, {3, 10}, {13, 10}, {23, 2}};
// The ten bar buttons' places on the bar background (y 1).
inline constexpr int LEISTE_KNOEPFE_X[10] = {111, 169, 224, 282, 342, 435, 501, 573, 639, 752};
// Score digit strips: one row per number of goals, two columns (home, away).
constexpr int ZIFFERN_GROSS_ZEILE = 23, ZIFFERN_GROSS_SPALTE = 30;
constexpr int ZIFFERN_KLEIN_ZEILE = 17, ZIFFERN_KLEIN_SPALTE = 22;
constexpr int ZIFFERN_ZEILEN = 41; // 0..40 goals

// Pitch overlays by style (the markings).
inline constexpr int RASEN_UEBERLAGE[RASEN_STILE] = {0, 0, 2, 2, 4, 4, 4};
