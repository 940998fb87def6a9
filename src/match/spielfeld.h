// The pitch of a running match: zones, pause and fast play.
#pragma once
#include <cstdint>

// A player's zone record for a formation-grid cell: the running box and the action
// box (left, top, right, bottom each), in pitch units.
void Spielfeld_Spieler_Zone_Berechnen(int team, int16_t* zone, int spalte, int zeile);

// The shown match: pause (no frames computed) and fast play (no real-time wait).
void Spielfeld_Set_Pause(int an);
int Spielfeld_Get_Pause();
void Spielfeld_Set_Fast(int an);
int Spielfeld_Get_Fast();
// The replay of the recorded frames of a match (NULL: the shown one); 1 when it started.
int Spielfeld_Wiederholung_Start(void* spiel);
void Spielfeld_Wiederholung_Stopp(void* spiel);

// The match view's list of shown matches and its drawing step; whether the view is on.
void Spielfeld_Anzeige_Liste_Leeren();
void Spielfeld_Anzeige_Zeichnen();
int Spielfeld_Ansicht_Ist_An();
// Frees every match record (exit).
void Spielfeld_Beenden();
// Clears the attribute-training counters of the team's players.
void Spielfeld_Team_Trainingszaehler_Loeschen(int team);
