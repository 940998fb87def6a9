// Test seams of the spielstart module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "net/spielstart.h"

// What a new game loads as its world when there is no settings cache: by default the
// clubs, players and competitions files. Tests put their own (nullptr: nothing) and
// restore the default.
using Spielstart_Welt_Fn = void (*)();
void Spielstart_Welt_Hook_Setzen(Spielstart_Welt_Fn fn);
void Spielstart_Welt_Hook_Zuruecksetzen();

int Spielstart_Assistent_Get_Seite();
// The current page (-1 before the first call, then 0..7) and participant (0-based).
int Spielstart_Assistent_Get_Teilnehmer();
// The entries of the page's list (nations, clubs, leagues), its length and the first
// entry shown.
const int* Spielstart_Assistent_Liste(int* anzahl, int* erster);
