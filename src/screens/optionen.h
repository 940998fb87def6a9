// The options screen: eighteen rows of headings, blank lines and options, ten at a time
// with a scrollbar; a click on an option row switches it.
#pragma once
#include "screens/screens.h"

#include <cstdint>

struct Screen_Icon;

constexpr int OPTIONEN_SCREEN_SCHLIESSEN = 1765;
// Shown in network play: opens the list of the human players.
constexpr int OPTIONEN_SCREEN_MITSPIELER = 1767;
constexpr int OPTIONEN_SCREEN_ZEILEN = 18;
constexpr int OPTIONEN_SCREEN_SICHTBAR = 10;

// One row: its text entry, its option and its kind (0 heading, 1 blank, 2 option).
struct Optionen_Zeile {
    int text;
    int option;
    int art;
};
extern const Optionen_Zeile Optionen_Screen_Zeilen[OPTIONEN_SCREEN_ZEILEN];

void Optionen_Screen_Klick(Screen_Icon* icon, int event);
void Optionen_Screen_Schliessen(Screen_Icon* icon, int event);
void Optionen_Screen_Scrollen(Screen_Icon* icon, int schritt, uint32_t event);
void Optionen_Screen_Mitspieler(Screen_Icon* icon, int event);
// The turn timer's row for a timer of `wert` ms: the whole minutes in place of the row
// text's first word (a text of its own for one minute). In the scratch text ring.
const char* Optionen_Screen_Zugzeit_Text(int wert);
void Optionen_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
// Switches the option of the row as a click would.
void Optionen_Screen_Umschalten(int option);
// Opens the screen (main icon OPTIONEN_SCREEN_TAFEL) unless it is on the screen already.
void Optionen_Screen_Oeffnen();
