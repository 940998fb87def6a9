/*
 * Holds the session's current team and the started flag, and passes questions about network clubs
 * on to callbacks registered from outside. Until Sitzung_Netz_Setzen has run, each forwarder
 * answers with -1, false or nullptr, or does nothing. The online and ready flags take another
 * path: they are written straight into the team record.
 */
#include "club/sitzung.h"

#include "club/team.h"
#include "platform/netzmodus.h"

Internet_Sitzung_Struct Internet_Sitzung;

// On a client whose own team is still -1, every real club counts as foreign.
bool Sitzung_Fremder_Verein(int team) { return Netzwerk_Ist_Client() && team != Internet_Sitzung.aktuelles_team; }

namespace {
int spiel_gestartet = 0;
}

int Spielstart_Ist_Spiel_Gestartet() { return spiel_gestartet; }
void Spielstart_Set_Spiel_Gestartet(int gestartet) { spiel_gestartet = gestartet ? 1 : 0; }

namespace {
Sitzung_Netz_Rueckrufe netz;
}

// Replaces the whole table, so a pointer left null in the new one is no longer registered.
void Sitzung_Netz_Setzen(const Sitzung_Netz_Rueckrufe& rueckrufe) { netz = rueckrufe; }

namespace {
void netz_flag_setzen(int team, int32_t flag, bool an)
{
    // The arrays must exist and the number be in range before the record is indexed.
    if (!Team_Ist_Initialisiert() || team < 0 || team >= Team_Globale.anzahl_teams) return;
    if (an) Team_Struktur_Array[team].flags |= flag;
    else Team_Struktur_Array[team].flags &= ~flag;
}
} // namespace

void Sitzung_Netz_Online_Setzen(int team, bool online) { netz_flag_setzen(team, TEAM_FLAG_NETZ_AKTIV, online); }

void Sitzung_Netz_Bereit_Setzen(int team, bool bereit) { netz_flag_setzen(team, TEAM_FLAG_BEREIT, bereit); }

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
