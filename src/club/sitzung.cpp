#include "club/sitzung.h"

#include "platform/netzmodus.h"

Internet_Sitzung_Struct Internet_Sitzung;

bool Sitzung_Fremder_Verein(int team) { return Netzwerk_Ist_Client() && team != Internet_Sitzung.aktuelles_team; }

namespace {
int spiel_gestartet = 0;
}

int Spielstart_Ist_Spiel_Gestartet() { return spiel_gestartet; }
void Spielstart_Set_Spiel_Gestartet(int gestartet) { spiel_gestartet = gestartet ? 1 : 0; }
