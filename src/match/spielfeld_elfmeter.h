// Penalties, free kicks with a wall, and the kicks of a penalty shoot-out on the pitch.
#pragma once
#include "match/spielfeld_daten.h"

// Every player's set-piece task and chase mark is dropped, except for substitutes
// walking on or off and an injured player leaving.
void Spielfeld_Aktionen_Loeschen(Spielfeld_Daten* d);
// A penalty at the goal of the half the ball lies in.
void Spielfeld_Elfmeter(Spielfeld_Daten* d);
// A free kick at (x, y) for the side awarded it.
void Spielfeld_Freistoss(Spielfeld_Daten* d, float x, float y, int seite);

// Sets up one shoot-out kick of the side by the taker (a player number); 0 while the
// engine is down or the fixture has no record.
int Spielfeld_Elferschiessen_Schuss(int spiel, int seite, int schuetze);
// False only while a shoot-out kick is being taken; the next kick may be set up when true.
int Spielfeld_Kein_Elfmeterschuss(int spiel);
