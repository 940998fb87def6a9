#include "club/sitzung.h"

#include "platform/netzmodus.h"

Internet_Sitzung_Struct Internet_Sitzung;

bool Sitzung_Fremder_Verein(int team) { return Netzwerk_Ist_Client() && team != Internet_Sitzung.aktuelles_team; }

namespace {
int spiel_gestartet = 0;
}

int Spielstart_Ist_Spiel_Gestartet() { return spiel_gestartet; }
void Spielstart_Set_Spiel_Gestartet(int gestartet) { spiel_gestartet = gestartet ? 1 : 0; }

namespace {
Sitzung_Netz_Rueckrufe netz;
}

void Sitzung_Netz_Setzen(const Sitzung_Netz_Rueckrufe& rueckrufe) { netz = rueckrufe; }

int Sitzung_Netz_Slot_Verein(int slot) { return netz.slot_verein ? netz.slot_verein(slot) : -1; }

void Sitzung_Netz_Slot_Binden(int slot, int team)
{
    if (netz.slot_binden) netz.slot_binden(slot, team);
}

bool Sitzung_Netz_Verein_Gespielt(int team) { return netz.verein_gespielt && netz.verein_gespielt(team); }

void Sitzung_Netz_Gespielt_Setzen(int team, bool gespielt)
{
    if (netz.gespielt_setzen) netz.gespielt_setzen(team, gespielt);
}

bool Sitzung_Netz_Zug_Abgenommen(int team) { return netz.zug_abgenommen && netz.zug_abgenommen(team); }

void Sitzung_Netz_Zug_Abnehmen(int team)
{
    if (netz.zug_abnehmen) netz.zug_abnehmen(team);
}

void Sitzung_Netz_Zuege_Zurueckgeben()
{
    if (netz.zuege_zurueckgeben) netz.zuege_zurueckgeben();
}

Verein_Zug* Sitzung_Netz_Verein_Zug(int team) { return netz.verein_zug ? netz.verein_zug(team) : nullptr; }
