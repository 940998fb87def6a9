// The rankings' block of a save game: the record count, the flag of the daily run and
// a record for every slot of the team table. What was read is ranked, listed and
// served to a client as the game does with it.
#include "ziel.h"
#include "welt.h"

#include "season/rangliste.h"

namespace {

void auf()
{
    Fuzz_Welt_Bauen();
    Rangliste_Init();
}

void ab()
{
    Rangliste_Free();
    Fuzz_Welt_Abbauen();
}

void benutzen()
{
    int teams[FUZZ_TEAMS + 10], werte[FUZZ_TEAMS + 10];
    for (int art = 0; art < 3; ++art) Rangliste_Get_Plaetze(0, FUZZ_TEAMS, teams, werte, art);
    Rangliste_Get_Titel_Bestenliste(0, 10, teams, werte, 0);
    Rangliste_Berechnen();
    Rangliste_Titel_Eintragen(3, 1);
    Rangliste_Get_Plaetze(1, 2, teams, werte, 1);
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.aktuelles_team = 1;
    void* block = nullptr;
    Rangliste_Internet_Server_Send(&block, 1);
    if (block) W32_Memory_H_Free(block);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    return Fuzz_Block_Lauf(daten, groesse, Rangliste_Laden, true, auf, benutzen, ab);
}

// The records as a new game makes them, and once more after a daily run.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    auf();
    s.push_back(Fuzz_Strom_Schreiben(Rangliste_Speichern, true));
    Rangliste_Berechnen();
    s.push_back(Fuzz_Strom_Schreiben(Rangliste_Speichern, true));
    ab();
    return s;
}

} // namespace

FUZZ_ZIEL(rangliste, lauf, saat)
