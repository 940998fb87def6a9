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

// The sound the next dialogs play instead of their own; -1 their own again.
void Menue_Meldung_Klang_Setzen(int nummer);
void Menue_Meldung_Klick(Screen_Icon* button, int event);
void Menue_Meldung_Zeichnen(Screen_Icon* panel, int x, int y, int flag);

// What the dialog shows now, for the screens' tests and the scripted runs.
const char* Menue_Meldung_Text();
const char* Menue_Meldung_Titel(int button);
