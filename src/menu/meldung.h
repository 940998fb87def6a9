// The game's modal message dialog: every question and notice put to a human manager.
// A panel over the dimmed screen with the manager's portrait and crest, his name, a
// text block and one or two buttons; each button hands the caller's integers back to
// its callback.
#pragma once
#include "menu/menu.h"

struct Screen_Icon;

constexpr int MELDUNG_TITEL_LAENGE = 99;
constexpr int MELDUNG_TEXT_LAENGE = 499;
constexpr int MELDUNG_WERTE = 50;

// Called with the dialog's own copies of the two integer arrays.
using Menue_Meldung_Fn = void (*)(int* werte1, int* werte2);

// The manager the next dialog shows, for a question put before any manager has taken his
// club (the new-game wizard's last question, the data editor): his name (NULL: none), his
// portrait (-1: the stand-in picture) and his club, whose crest and name are shown (-1:
// none). Only the next opening takes it; the dialogs after it show the team's manager.
void Menue_Meldung_Manager_Vorgeben(const char* name, int kopf, int verein);

// The sound the next dialogs play instead of their own; -1 their own again.
void Menue_Meldung_Klang_Setzen(int nummer);
void Menue_Meldung_Klick(Screen_Icon* button, int event);
void Menue_Meldung_Zeichnen(Screen_Icon* panel, int x, int y, int flag);

// The manager the panel shows (his name, "" for none), his portrait (-1 the stand-in) and
// the club whose crest stands beside him (-1 none).
const char* Menue_Meldung_Manager(int* kopf, int* wappen);
