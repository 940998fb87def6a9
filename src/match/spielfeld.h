// The pitch of a running match: zones, pause and fast play.
#pragma once
#include "match/match.h"
#include <cstdint>

// The match view's list of shown matches and its drawing step; whether the view is on.
void Spielfeld_Anzeige_Liste_Leeren();
void Spielfeld_Anzeige_Zeichnen();
int Spielfeld_Ansicht_Ist_An();
// Frees every match record (exit).
void Spielfeld_Beenden();
// Clears the attribute-training counters of the team's players.
void Spielfeld_Team_Trainingszaehler_Loeschen(int team);
