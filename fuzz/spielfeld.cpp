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
    static Spiele_Datensatz spiel;
    spiel = Spiele_Datensatz{};
    spiel.heim = 1;
    spiel.gast = 2;
    spiel.wettbewerb = 50;
    spiel.zuschauer = 12000;
    spiel.niederschlag = 70;
    Spiele_Get_Spiel_Set_Hook(
        [](int handle) -> Spiele_Datensatz* { return handle == 1 || handle == 2 ? &spiel : nullptr; });
    std::vector<Fuzz_Bytes> s;
    Spielfeld_Beenden();
    s.push_back(Fuzz_Strom_Schreiben(schreiben, true)); // a game without the engine
    Spielfeld_Init();
    Spielfeld_Erzeugen(1, 1, 0, 12000, -1, 1);
    Spielfeld_Erzeugen(2, 0, 0, 0, -1, 0);
    s.push_back(Fuzz_Strom_Schreiben(schreiben, true));
    Spielfeld_Beenden();
    Spiele_Get_Spiel_Set_Hook(nullptr);
    return s;
}

} // namespace

FUZZ_ZIEL(spielfeld, lauf, saat)
