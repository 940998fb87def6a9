#include "season/statistik.h"

// Career statistics are not kept yet.
void Statistik_Spieler_Eintragen(int, const void*, int) {}
void Statistik_Init() {}
void Statistik_Free() {}
