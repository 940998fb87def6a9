// The random table's block in the save game: cursor, 6000 values, the two kept cursors.
#include "ziel.h"

#include "platform/sortmisch.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    const int ok = Fuzz_Strom_Lesen(daten, groesse, SortMisch_Laden, true);
    if (ok) {
        // A loaded game draws on from the loaded table.
        for (int i = 0; i < 8; ++i) {
            Rnd(0, 99);
            SortMisch_Zufall(-5, 5);
        }
        int feld[10] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
        SortMisch_Mische_Int(feld, 10);
        SortMisch_Referenz_An();
        Rnd(1, 6);
        SortMisch_Referenz_Aus();
    }
    SortMisch_Init();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    SortMisch_Init();
    Rnd(0, 10);
    return {Fuzz_Strom_Schreiben(SortMisch_Speichern, true)};
}

} // namespace

FUZZ_ZIEL(sortmisch, lauf, saat)
