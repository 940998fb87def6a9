// What only the tests reach of spielfeld_bewegung: the game itself never calls these.
#pragma once
#include "match/spielfeld_bewegung.h"

// The per-frame steps (dt in ms) of one object: the animation clock with its phases, the
// ring's advance and the stamina; the velocity, position, flight and arrival.
void StepAnim(Spielfeld_Daten* d, int o, Spielfeld_Objekt* ob, int dt);
void StepMove(Spielfeld_Daten* d, int o, Spielfeld_Objekt* ob, int dt, int ist_ball);
