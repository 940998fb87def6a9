// What only the tests reach of spielfeld_auswertung: the game itself never calls these.
#pragma once
#include "match/spielfeld_auswertung.h"

// 1 and the eleven slots when the last evaluation had the competition, else 0.
int Spielfeld_Get_Elf_Des_Tages(int wettbewerb, Spielfeld_Elf_Platz* plaetze);
