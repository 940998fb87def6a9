// The clubs file (n_team.cfg), read in its two passes into the team records; what was
// read is written back as the data editor writes it.
#include "ziel.h"
#include "vereine.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    Fuzz_Vereine_Auf();
    Fuzz_Config_Schreiben("1_team.cfg", daten, groesse);
    Team_Get_Letztes_Team(0);
    const bool ok = Team(0);
    if (ok) {
        const std::string pfad = Fuzz_Config_Pfad("zurueck_team.cfg");
        const std::string alias = Fuzz_Config_Pfad("zurueck_alias.cfg");
        Convert_Team_Config_Speichern_Nach(pfad.c_str(), alias.c_str(), "Zurueck");
    }
    Fuzz_Vereine_Ab();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    Fuzz_Vereine_Auf();
    const std::string d = Fuzz_Vereinsdatei();
    Fuzz_Vereine_Ab();
    return {Fuzz_Bytes(d.begin(), d.end())};
}

} // namespace

FUZZ_ZIEL(teamconfig, lauf, saat)
