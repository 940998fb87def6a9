// The calendar's block of the save game: the season's frame, today's date, which
// calendar slots play on which day, the run mode and the managers' turn order. A
// loaded calendar is asked for dates and match days.
#include "ziel.h"

#include "season/kalender.h"
#include "season/kalender_test.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    Kalender_Init(nullptr);
    const int ok = Fuzz_Strom_Lesen(daten, groesse, Kalender_Laden, true);
    if (ok) {
        Kalender_Datum_Text(-1, 1);
        Kalender_Datum_Text_Kurz(Kalender_Get_Tag() + 400, 0);
        for (int tag = -1; tag < 3; ++tag) {
            Kalender_Get_Tag_Besitzer(tag);
            Kalender_Slot_Am_Tag(tag, 5);
        }
        Kalender_Tag_Zu_Datum(Kalender_Get_Saisonstart() + 200, 1);
    }
    Kalender_Free();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Kalender_Init(nullptr);
    // A run mode a saved game can be in (a new game's own mode is never saved).
    Kalender_Set_Runmodus(18);
    s.push_back(Fuzz_Strom_Schreiben(Kalender_Speichern, true));
    // A season under way: a later day and match days of three slots.
    const int a = Kalender_Neue_Id(), b = Kalender_Neue_Id(), c = Kalender_Neue_Id();
    for (int tag = 10; tag < 300; tag += 7) {
        Kalender_Setze_Spieltag(tag, a, 1);
        Kalender_Setze_Spieltag(tag + 3, b, 2);
    }
    Kalender_Setze_Spieltag(40, c, 2);
    Kalender_Set_Runmodus(24);
    Datum d = *Kalender_Get_Datum();
    Kalender_Wochentag_Verschieben(&d, 0);
    s.push_back(Fuzz_Strom_Schreiben(Kalender_Speichern, true));
    Kalender_Free();
    return s;
}

} // namespace

FUZZ_ZIEL(kalender, lauf, saat)
