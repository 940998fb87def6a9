// What only the tests reach of spieler_daten: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "screens/spieler_daten.h"

// A random face for every player, type 1 by the region of his nation; the selectors
// stay within what the face draws.
void Spieler_Daten_Zufallsgesichter();
// 0 when the text has the length and holds only "0" and "1" within it, else -1.
int Spieler_Daten_Gesichtscode_Pruefen(const char* text, int laenge);
// The club teams' stadiums rescaled: seats from the terrace places and the other way round.
void Spieler_Daten_Stadien_Umrechnen();
// A random initial and the surname of another player of his nation for every player.
void Spieler_Daten_Zufallsnamen();
// Every club's stadium takes the club's name; only on the first call.
void Spieler_Daten_Stadionnamen();
