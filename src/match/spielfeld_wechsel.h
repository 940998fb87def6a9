// Substitution queues and their execution at the next interruption.
#pragma once
#include "match/spielfeld_daten.h"

// Play resumes: phase 9 while substitutes still walk, else open play.
void Spielfeld_Spiel_Fortsetzen(Spielfeld_Daten* d);
