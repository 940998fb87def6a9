// The replay of the last seconds of the match in the main viewport.
#pragma once
#include "match/match.h"
#include "match/spielfeld_daten.h"

// Spielfeld_Wiederholung_Start and _Stopp are declared in match.h (the match bar calls them).
// 1 while a replay runs.
int Spielfeld_Wiederholung_Laeuft();
// The record a replay is played back into, and the match it was taken from (NULL when none).
Spielfeld_Daten* Spielfeld_Wiederholung_Kopie();
Spielfeld_Daten* Spielfeld_Wiederholung_Quelle();
// Stops any replay and marks every frame of the ring empty.
void Spielfeld_Wiederholung_Leeren();
// Records the frame just computed of the match in the main viewport.
void Spielfeld_Wiederholung_Aufnehmen(Spielfeld_Daten* d);
// One playback step into the replay copy; true when the copy is to be shown.
int Spielfeld_Wiederholung_Abspielen(Spielfeld_Daten* d, int neu_zeichnen);
