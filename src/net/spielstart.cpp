#include "net/spielstart.h"

namespace {
int spiel_gestartet = 0;
}

// The start screens are not built yet; the flag only travels with the save game.
int Spielstart_Ist_Spiel_Gestartet() { return spiel_gestartet; }
void Spielstart_Set_Spiel_Gestartet(int gestartet) { spiel_gestartet = gestartet ? 1 : 0; }
