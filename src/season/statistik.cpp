#include "season/statistik.h"

// Career statistics are not kept yet.
void Statistik_Spieler_Eintragen(int, const void*, int) {}
