// Career statistics of the players.
#pragma once
#include "season/season.h"

// Set up for a new game, freed at the exit.
void Statistik_Init();
void Statistik_Free();
