// Rain and snow over a viewport's pitch picture.
#pragma once
#include <cstdint>

struct Spielansicht_Daten;
struct Spielfeld_Steuerung;

constexpr int WETTER_TEILCHEN = 4000;
// Kinds of weather (the match record's kind byte).
constexpr int NIEDERSCHLAG_REGEN = 0, NIEDERSCHLAG_SCHNEE = 1;

struct Spielansicht_Wetterteilchen {
    uint16_t x, y;    // pitch-picture pixels of the viewport's scale
    uint16_t tempo;   // 0..9
    uint8_t frei;
    uint8_t phase;
};

// Draws and moves the particles of weather of the given strength (40 particles per
// step, at most 4000) and kind (rain or snow); strength 0 draws nothing.
void Spielansicht_Wetter(Spielansicht_Daten* v, const Spielfeld_Steuerung* steuerung, int wiederholung, int staerke,
                         int art);
