// Career statistics of the players: one record per player, sorted by player number,
// fed around every match (appearances, substitutions, goals, minutes and marks) and at
// every season change (league goals, strength). The module also keeps the archive of
// final league tables; both travel in one block of the save game.
#pragma once
#include "season/season.h"
#include <cstdio>

constexpr int STATISTIK_START = 1500;
// What a save game may claim: far more players than a game ever has.
constexpr int STATISTIK_MAX_SPIELER = 200000;
// The archive keeps 21 seasons of each competition.
constexpr int STATISTIK_MAX_ARCHIV = 200 * 21 * 2;
constexpr int STATISTIK_MAX_ARCHIV_BYTES = 64 * 1024;

// Set up for a new game (an earlier set-up is freed first), freed at the exit.
void Statistik_Init();
void Statistik_Free();
// The init flag; false with a debug line.
int Statistik_Ist_Init();
// Index of the player's record, -1 when he has none.
int Statistik_Spieler_Suchen(int spieler);
// The player's record, NULL when he has none.
const Statistik_Spieler* Statistik_Get_Spieler(int spieler);
int Statistik_Anzahl();
int Statistik_Kapazitaet();
// The archive of final league tables (a registered list, newest first) while the module
// is set up, NULL otherwise.
struct Liste_Element;
Liste_Element* Statistik_Get_Tabellenarchiv();

// The save-game block: the table archive, then the records. Reading checks the counts,
// the capacity and the order of the records before it takes anything; a damaged block
// is refused (0) and the module stays as it was.
int Statistik_Speichern(FILE* stream);
int Statistik_Laden(FILE* stream);
