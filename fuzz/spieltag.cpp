// The match day's block of the save game: the table of today's 300 slots, the list of
// penalty shoot-outs and the match length. A loaded table is walked by its queries,
// ticked, and written again.
#include "ziel.h"

#include "match/spieltag.h"
#include "match/spieltag_test.h"
#include "platform/liste.h"

namespace {

void benutzen()
{
    Spieltag_Spiele_Offen();
    for (int team : {0, 1, 7}) {
        Spieltag_Team_Spielbereit(team);
        Spieltag_Get_Gegner(team, nullptr, nullptr, nullptr, nullptr);
    }
    for (int spiel : {1, 2, 499}) {
        Spieltag_Elfmeter_Suchen(spiel);
        Spieltag_Get_Slot_Zustand(spiel);
    }
    Spieltag_Run();
    Spieltag_Neuer_Tag();
    Fuzz_Strom_Schreiben(Spieltag_Speichern, false);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    Spieltag_Init();
    const int ok = Fuzz_Strom_Lesen(daten, groesse, Spieltag_Laden, false);
    if (ok && Spieltag_Ist_Init()) benutzen();
    Spieltag_Beenden();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    s.push_back(Fuzz_Strom_Schreiben(Spieltag_Speichern, false));
    Spieltag_Init();
    s.push_back(Fuzz_Strom_Schreiben(Spieltag_Speichern, false));
    for (int i = 0; i < 3; ++i) {
        Spieltag_Slot* slot = Spieltag_Get_Slot(i);
        slot->spiel = static_cast<int16_t>(i + 1);
        slot->bereit[0] = slot->bereit[1] = 2;
        slot->zustand = i == 0 ? SLOT_ELFMETER : SLOT_FERTIG;
        slot->startgruppe = 1;
    }
    // A shoot-out record of the first slot's match.
    Spieltag_Elferschiessen_Start(0);
    s.push_back(Fuzz_Strom_Schreiben(Spieltag_Speichern, false));
    Spieltag_Beenden();
    return s;
}

} // namespace

FUZZ_ZIEL(spieltag, lauf, saat)
