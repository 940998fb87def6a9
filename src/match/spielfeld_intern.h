// The match module's state shared by its source files (records, set-up, show list,
// geometry). Nothing outside src/match/spielfeld*.cpp includes it.
#pragma once
#include "match/spielfeld.h"
#include "platform/liste.h"

struct Spielfeld_Modul_Zustand {
    Liste_Element liste{};                 // the records, keyed by fixture
    int initialisiert = 0;
    int ansicht_an = 0;                    // the live view runs
    int resourcen_geladen = 0;             // the view's resources were loaded here
    int resync = 0;                        // a client must fetch its record anew
    int32_t gespeichert[2] = {0, 0};       // two ints kept in the save block
    float schwellen[2] = {4000.0f, 4000.0f};
    uint8_t* ring = nullptr;               // the replay ring
    uint8_t* tabellenpuffer = nullptr;     // the live table of a shown match
    Spielfeld_Daten* einzel_spiel = nullptr;
    Spielfeld_Daten* anzeige[SPIELFELD_ANZEIGE_MAX] = {};
    int anzeige_anzahl = 0;
    int neu_zeichnen = 0;                  // additions with a redraw request since the last draw
    int extra_anzeige = 0;
    // The frame step's pacing: the client slow-down k (0..11), the minute-passed flag,
    // the overrun of the last computed frame, the delay that stands in for a wait of a
    // lagging network peer (frames start again at verzoegert_bis), and whether the
    // kick-off of a period start is being played out.
    int frame_abzug = 0;
    int minute_vorbei = 0;
    int32_t ueberlauf = 0;
    int verzoegert = 0;
    uint32_t verzoegert_bis = 0;
    int anstoss_schleife = 0;
};
extern Spielfeld_Modul_Zustand Spielfeld_Modul;
extern Spielfeld_Steuerung Spielfeld_Steuerungsblock;

// The debug line of an operation that needs the started module.
void Spielfeld_Nicht_Initialisiert();
// Takes a finished match's record out of the module's list and frees it; the element
// before it, as Liste_Delete_Element answers.
Liste_Element* Spielfeld_Satz_Entfernen(Liste_Element* e);
// A match nobody watches, played without the engine and outside a network game: its
// minutes are simulated from the sides' strength shares, so no frame moves its players or
// the ball, no view draws them and no duel is fought; where they stand and what each can
// do does not matter for it, only what its set-up draws from the game's table.
bool Spielfeld_Unbeobachtet(const Spielfeld_Daten* d);
