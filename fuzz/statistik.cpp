// The career statistics' block of the save game: the archive of final tables, then the
// players' records. A loaded module is asked for records, fed change records and
// written again.
#include "ziel.h"

#include "platform/liste.h"
#include "season/statistik.h"
#include "season/statistik_test.h"

namespace {

void benutzen()
{
    Statistik_Spieler a = Statistik_Keine_Aenderung();
    a.tore = 1;
    a.noten[0] = 3;
    a.saisontore[0] = 4;
    a.staerke[0] = 5000;
    for (int p : {0, 1, 17, 500, 40000}) {
        Statistik_Get_Spieler(p);
        Statistik_Spieler_Eintragen(p, &a, p % 2);
    }
    Liste_Count(Statistik_Get_Tabellenarchiv());
    Fuzz_Strom_Schreiben(Statistik_Speichern, false);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    Statistik_Init();
    const int ok = Fuzz_Strom_Lesen(daten, groesse, Statistik_Laden, false);
    if (ok) benutzen();
    Statistik_Free();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Statistik_Init();
    s.push_back(Fuzz_Strom_Schreiben(Statistik_Speichern, false));
    Statistik_Spieler a = Statistik_Keine_Aenderung();
    a.einsaetze = 1;
    a.noten[0] = 0x08;
    for (int p : {12, 3, 99, 7}) Statistik_Spieler_Eintragen(p, &a, 1);
    Liste_Insert(Statistik_Get_Tabellenarchiv(), nullptr, "tabelle", 7, 2010 * 1200 + 50);
    s.push_back(Fuzz_Strom_Schreiben(Statistik_Speichern, false));
    Statistik_Free();
    return s;
}

} // namespace

FUZZ_ZIEL(statistik, lauf, saat)
