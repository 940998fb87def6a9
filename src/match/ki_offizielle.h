// Referee, linesmen, bench, coaches and the walk-off.
#pragma once
#include "match/spielfeld_daten.h"

// One decision of the referee (object 34).
void KI_Schiedsrichter(Spielfeld_Daten* d, int o);
// The referee stands ready for a restart: still, not whistling, nothing busy.
bool KI_Schiedsrichter_Bereit(const Spielfeld_Daten* d);
// One decision of a linesman (object 35, 36 or 38).
void KI_Linienrichter(Spielfeld_Daten* d, int o);
// The seat point of a side's bench seat 0..7.
void KI_Bank_Punkt(int seite, int platz, int* x, int* y);
// Gives entry p the lowest free seat of his side's bench (0 when all are taken) and its point.
void KI_Bank_Platz(Spielfeld_Daten* d, int p, Spielfeld_Objekt* ob, float* x, float* y);
// One decision of a player on the bench; with the sit flag he is seated at once.
void KI_Ersatzspieler(Spielfeld_Daten* d, int p, int sitzen);
// One decision of a coach (object 51 or 52); with the sit flag he is seated at once.
void KI_Trainer(Spielfeld_Daten* d, int o, int sitzen);
// One step of a player's walk-off at the end of a period.
void KI_Rauslaufen(Spielfeld_Daten* d, int p);
