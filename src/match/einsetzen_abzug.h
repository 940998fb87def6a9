// What the engine and the in-match substitution window share: the window's small
// pitch in window units (257 along, 153 across, turned so that the club always plays
// upwards) and the strength a player loses away from the band of his type.
#pragma once
#include "match/spielfeld_daten.h"

// A pitch point (cm) of the club's zones to the window: h across, v along.
void Einsetzen_Im_Spiel_Nach_Fenster(const Spielfeld_Daten* d, int team, int x, int y, int* h, int* v);
// A window point back to the pitch (cm).
void Einsetzen_Im_Spiel_Nach_Spielfeld(const Spielfeld_Daten* d, int team, int h, int v, int* x, int* y);
// The deduction in half stars for the player placed at (x, y): the club's deduction
// (Aufstellung_Abzug) for the grid row of his place, with the deepest row counted as
// the defence's for a field player: a goalkeeper away from his goal loses 80 %, a field
// player 2 half stars per band between his type's band (defence, midfield, attack) and
// the one he stands in.
int Einsetzen_Im_Spiel_Positions_Abzug(const Spielfeld_Daten* d, int team, int spieler, int x, int y);
