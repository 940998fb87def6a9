// Substitution queues and their execution at the next interruption.
#pragma once
#include "match/spielfeld_daten.h"

// Play resumes: phase 9 while substitutes still walk, else open play.
void Spielfeld_Spiel_Fortsetzen(Spielfeld_Daten* d);
// Whether the entry waits in a take-off (bring-on) queue, and its place 0..13 (-1 none).
int Spielfeld_Auswechsel_Platz(const Spielfeld_Daten* d, int e, int* platz);
int Spielfeld_Einwechsel_Platz(const Spielfeld_Daten* d, int e, int* platz);
// The same for the substitution screen; a network game asks the pending command's queues.
int Spielfeld_Ist_Auswechselspieler(const Spielfeld_Daten* d, int e);
int Spielfeld_Ist_Einwechselspieler(const Spielfeld_Daten* d, int e);
// Carries out both sides' queued substitutions at the start of an interruption.
void Spielfeld_Auswechseln(Spielfeld_Daten* d);
// Queues the strongest fitting bench player for side a's injured entry aus.
void Spielfeld_Wechsel_Anfordern(Spielfeld_Daten* d, int a, int aus);
