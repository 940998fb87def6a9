// Career statistics of the players.
#pragma once

// Adds a 68-byte change record to the player's career statistics (a field of -1
// changes nothing), creating his statistics when asked.
void Statistik_Spieler_Eintragen(int spieler, const void* aenderung, int anlegen);
// Set up for a new game, freed at the exit.
void Statistik_Init();
void Statistik_Free();
