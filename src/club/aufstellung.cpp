#include "club/aufstellung.h"

// Line-ups are not built yet, so nobody plays out of position.
int Spieler_Get_Positionsabzug(int, int) { return 0; }
