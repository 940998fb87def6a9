// The match finances screen: the money that came in and went out around one of the
// active club's matches, by booking category, with totals, shares, the balance and the
// match itself; paged through the matches that hold bookings. The same rows feed the
// finance panel after a match.
#pragma once
#include "matchview/matchview.h"

constexpr int FINANZ_ZEILEN = 11;
constexpr int FINANZ_EINNAHMEN = 4;  // rows 0-3 money in, 4-10 money out

struct Screen_Icon;

struct Finanz_Zeile {
    int text;       // entry of the screen texts
    int kategorie;  // bank category
    int einnahme;   // 1 money in
    int betrag;     // whole currency units
    const char* label;
};

struct Finanz_Daten {
    Finanz_Zeile zeile[FINANZ_ZEILEN];
    int heim, gast;          // -1 unknown
    int heimtore, gasttore;  // home goals -1: no match in the period
    int zuschauer;
    int einnahmen, ausgaben;
};

// The rows of the active club for the period (0 the current one, -1 the one before,
// ...): the sums of its bookings and the match of the period (without one, the club
// and its next opponent).
const Finanz_Daten* Finanz_Zeilen_Holen(int offset);
// The period offset the screen shows.
int Finanz_Screen_Offset();

void Finanz_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Finanz_Screen_Blaettern(Screen_Icon* icon, int event);
// Opens the screen (main icon 1731) unless it is on the screen already.
void Finanz_Screen_Oeffnen();
