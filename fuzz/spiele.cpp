// The match store's block of the save game: schedules with their match records, the
// handles into them, the event array and the five sorted arrays (counters, all-time
// tables, series, head-to-head records, winners). A loaded store is used as the game
// uses it: handles on every record, events read and recorded, the records looked up,
// the events packed, the block written again.
#include "ziel.h"
#include "welt.h"

#include "season/spiele.h"
#include "season/spiele_test.h"
#include "season/spieleintern.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_test.h"

namespace {

// Every competition id is its own family, so the store needs no competitions.
int eigene_familie(int wettbewerb) { return wettbewerb; }

void auf()
{
    Fuzz_Welt_Bauen();
    Wettbewerb_Tabellen_Hook h;
    h.wurzel = eigene_familie;
    Wettbewerb_Tabellen_Hook_Setzen(&h);
    Spiele_Init();
}

void ab()
{
    Spiele_Free();
    Wettbewerb_Tabellen_Hook_Setzen(nullptr);
    Fuzz_Welt_Abbauen();
}

void benutzen()
{
    for (Liste_Element* e = Spiele.plaene.next; e; e = e->next) {
        const int n = Spiele_Anzahl_Spiele(e->key);
        for (int i = 0; i < n && i < 300; ++i) {
            const int h = Spiele_Lock_Index(e->key, i);
            if (!h) break;
            Spiel_Ereignis ev{};
            for (int ok = Spiele_Erstes_Ereignis(h, &ev); ok; ok = Spiele_Naechstes_Ereignis(&ev)) {
                int werte[4];
                Spiele_Ereignis_Lesen(werte);
            }
            Spiele_Ereignis_Speicher_Anlegen(h);
            Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_HEIM, -1, 3, -1);
            Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_GELB, 70, 5, -1);
            Spiele_Ergebnis_Text(Spiele_Get_Spiel(h, 0), 0, 1);
            Spiele_Set_Nachspiel_Statistik(h);
            Spiele_Unlock(h);
        }
        Spiele_Get_Ewige_Tabelle(e->key, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2);
    }
    for (int h = 1; h <= SPIELE_LOCKS; ++h)
        if (Spiele.lock[h - 1]) Spiele_Ereignis_Speicher_Packen(h);
    Spiele_Ereignisse_Packen_Alle();
    Spiele_Get_Wettbewerb_Ereignis(7, SPIELE_ZAEHLER_GELB, 1, -1, 16, -1);
    Spiele_Get_Serien(-1, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2);
    int liste[30];
    Spiele_Get_Spiele_Gegen(7, 1, 2, nullptr, nullptr, nullptr, liste, 10);
    Spiele_Get_Wettbewerb_Sieger(7, 2010, nullptr, nullptr, nullptr);
    Spiele_Check_Wettbewerb_Ereignis();
    Spiele_Loesche_Wettbewerb_Ereignis(7);
    Fuzz_Strom_Schreiben(Spiele_Speichern, false);
    Spiele_Ereignisse_Reset();
}

int lauf(const uint8_t* daten, size_t groesse)
{
    auf();
    const int ok = Fuzz_Strom_Lesen(daten, groesse, Spiele_Laden, false);
    if (ok) benutzen();
    ab();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    auf();
    s.push_back(Fuzz_Strom_Schreiben(Spiele_Speichern, false));
    // A league and a knock-out schedule with played matches, held handles and every array.
    const int liga = Spiele_Spielplan_Anlegen(1, 4, 3, 1, 7, -1);
    const int ko = Spiele_Spielplan_Anlegen(0, 4, 2, 2, 9, -1);
    for (int i = 0; i < 4; ++i) {
        const int h = Spiele_Lock_Index(i % 2 ? ko : liga, i);
        Spiele_Set_Teams(h, 1 + i % 3, 2 + (i + 1) % 2);
        Spiele_Set_Anpfiff(h);
        Spiele_Ereignis_Speicher_Anlegen(h);
        Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_HEIM, 10 + i, 2, -1);
        Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_ROT | SPIEL_EREIGNIS_FOUL, 40, 7 + i, -1);
        Spiele_Set_Nachspiel_Statistik(h);
        if (i != 2) Spiele_Unlock(h);
    }
    Spiele_Set_Wettbewerb_Ereignis(7, 4, SPIELE_ZAEHLER_EINSAETZE, 3);
    Spiele_Set_Wettbewerb_Sieger(7, 2, 2010, -1, 0, 0);
    Spiele_Lock_Index(ko, 5);
    s.push_back(Fuzz_Strom_Schreiben(Spiele_Speichern, false));
    ab();
    return s;
}

} // namespace

FUZZ_ZIEL(spiele, lauf, saat)
