// The match engine's block of the save game: the live match records, the control
// block and the pitch measures. Loaded records are searched, listed for the view and
// asked for their players' base points, as the game does with them.
#include "ziel.h"

#include "match/spielfeld.h"
#include "season/spiele.h"

namespace {

int lesen(FILE* f) { return Spielfeld_Spielstand_Laden(f); }
int schreiben(FILE* f) { return Spielfeld_Spielstand_Speichern(f); }

int lauf(const uint8_t* daten, size_t groesse)
{
    Spielfeld_Init();
    const int ok = Fuzz_Strom_Lesen(daten, groesse, lesen, true);
    for (int schluessel = 0; ok && schluessel < 4; ++schluessel)
        if (Spielfeld_Daten* d = Spielfeld_Suchen(schluessel)) {
            Spielfeld_Anzeige_Hinzufuegen(d, 1);
            for (int k = 0; k < SPIELFELD_SPIELER; ++k) Spielfeld_Get_Zone_X(d, k);
        }
    Spielfeld_Get_Angezeigtes_Spiel();
    Spielfeld_Anzeige_Liste_Leeren();
    Spielfeld_Beenden();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Spielfeld_Beenden();
    s.push_back(Fuzz_Strom_Schreiben(schreiben, true)); // a game without the engine
    Spiele_Init();
    Spielfeld_Init();
    for (int i = 0; i < 2; ++i) {
        const int handle = Spiele_Lock_Index(Spiele_Spielplan_Anlegen(1, 2, 1, 1, 50, 1), 0);
        Spiele_Set_Teams(handle, 1 + 2 * i, 2 + 2 * i);
        Spiele_Set_Zuschauer(handle, 12000);
        Spielfeld_Erzeugen(handle, 1 - i, 0, 12000, -1, 1 - i);
    }
    s.push_back(Fuzz_Strom_Schreiben(schreiben, true));
    Spielfeld_Beenden();
    Spiele_Free();
    return s;
}

} // namespace

FUZZ_ZIEL(spielfeld, lauf, saat)
