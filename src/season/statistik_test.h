// What only the tests reach of statistik: the game itself never calls these.
#pragma once
#include "season/statistik.h"

const Statistik_Spieler* Statistik_Get_Spieler(int spieler);
int Statistik_Anzahl();
// The player's record, NULL when he has none.
int Statistik_Kapazitaet();
Liste_Element* Statistik_Get_Tabellenarchiv();
