/*
 * Keeps one set of callbacks, replaced whole on each registration, and passes calls on; an unset
 * one does nothing or yields -1.
 */
#include "season/netzrueckrufe.h"

namespace {

Saison_Netz_Rueckrufe netz;

} // namespace

void Saison_Netz_Rueckrufe_Setzen(const Saison_Netz_Rueckrufe& rueckrufe) { netz = rueckrufe; }

int Saison_Netz_Gegner(int team) { return netz.gegner ? netz.gegner(team) : -1; }

void Saison_Netz_Spieltag_Auffrischen(int team)
{
    if (netz.spieltag_auffrischen) netz.spieltag_auffrischen(team);
}

void Saison_Netz_Kein_Spiel_Loeschen()
{
    if (netz.kein_spiel_loeschen) netz.kein_spiel_loeschen();
}
