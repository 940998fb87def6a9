#include "club/sitzung.h"

Internet_Sitzung_Struct Internet_Sitzung;

namespace {
int spiel_gestartet = 0;
}

int Spielstart_Ist_Spiel_Gestartet() { return spiel_gestartet; }
void Spielstart_Set_Spiel_Gestartet(int gestartet) { spiel_gestartet = gestartet ? 1 : 0; }
