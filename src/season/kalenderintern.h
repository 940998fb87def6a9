// The calendar's state, shared by its files (the calendar with its save block, the dates,
// the network requests) and by the game-state loop one floor up, which drives the day
// and keeps its run state in the calendar's save block. Nobody else includes it.
#pragma once
#include "season/kalender.h"

#include <array>
#include <cstdint>

namespace kalender_intern {

constexpr std::array<uint8_t, 12> MONATSLAENGEN = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Today's competitions at most.
constexpr int KALENDER_LISTE_MAX = 200;

extern bool initialisiert;
extern int startjahr;
extern Kalender_Daten daten;
// February follows the year the last conversion dealt with; saved with the calendar.
extern std::array<uint8_t, 12> monatslaengen;
// Today's competitions, as the last look-up of the day (or the server) left them.
extern int kalender_liste[KALENDER_LISTE_MAX];
extern int kalender_liste_anzahl;

// What the loop, the turns and the actions keep in the save block beside the calendar.
struct Kalender_Lauf {
    uint8_t steuer[7] = {0, 0, 0, 0, 0, 0, 0};
    int32_t runmodus = RM_NEUES_SPIEL;
    int32_t runde_offen = 1;
    int32_t zug_index = 0;
    int32_t zug_anzahl = 0;
    uint32_t zug_start = 0;
    std::array<int32_t, KALENDER_ZUG_MAX> reihenfolge{};
};
extern Kalender_Lauf lauf;

constexpr int STEUER_LADEN = 0;
constexpr int STEUER_SPEICHERN = 1;
constexpr int STEUER_MARKE = 2;
constexpr int STEUER_VERWERFEN = 3;
constexpr int STEUER_MARKE_4 = 4;
constexpr int STEUER_TASTE = 5;
constexpr int STEUER_TAGESLAUF = 6;

// The screen text n of the calendar.
const char* kalender_text(int n);
// The date of the day number (February's length follows its year), without texts.
void datum_berechnen(Datum& d, int tag);
// The date's weekday and month names and its long and short texts.
void texte_machen(Datum& d, int mit_wochentag);
// Whether a calendar record (from a save or a server) holds only what this calendar can hold.
bool daten_gueltig(const Kalender_Daten& k);

} // namespace kalender_intern
