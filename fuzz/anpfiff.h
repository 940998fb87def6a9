// A match of two clubs of the small world at its kick-off, and its frames as the match
// day plays them. The world's clubs need squads of eleven and a bench.
#pragma once
#include "welt.h"

#include "club/aufstellung.h"
#include "club/teamdaten.h"
#include "match/spielfeld.h"
#include "match/spielfeld_frame.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"

#include <cstdint>

// The match's handle in the match store, with its teams and crowd.
inline int Fuzz_Anpfiff(int heim, int gast)
{
    const int plan = Spiele_Spielplan_Anlegen(1, 2, 1, 1, 50, 1);
    const int handle = Spiele_Lock_Index(plan, 0);
    Spiele_Set_Teams(handle, heim, gast);
    Spiele_Set_Zuschauer(handle, 20000);
    Spiele_Ereignis_Speicher_Anlegen(handle);
    return handle;
}

// Up to `anzahl` frames of the match, 45 ms apart, until it stops.
inline void Fuzz_Frames(int handle, int anzahl, uint32_t& jetzt)
{
    for (int f = 0; f < anzahl; ++f) {
        Spielfeld_Daten* d = Spielfeld_Suchen(handle);
        if (!d || d->angehalten) break;
        uint8_t ende = 0;
        jetzt += 45;
        Spielfeld_Frame(d, 0, &ende, jetzt);
    }
}

// The small world with squads of `kader` and its clubs' line-ups, on a random table from
// its start, the match store and the engine opened, and a match of the two clubs at its
// kick-off: its handle, or -1 when the world could not be built.
inline int Fuzz_Anpfiff_Welt(int heim, int gast, int kader)
{
    SortMisch_Init();
    SortMisch_Set_Index(0, 0);
    if (!Fuzz_Welt_Bauen(true, kader)) return -1;
    for (int t = 1; t < FUZZ_TEAMS; ++t) Team_Init_Computerteam(t);
    Team_Alle_Aufstellungen_Bauen();
    Spiele_Init();
    Spielfeld_Init();
    return Fuzz_Anpfiff(heim, gast);
}

inline void Fuzz_Anpfiff_Welt_Abbauen()
{
    Spielfeld_Beenden();
    Spiele_Free();
    Fuzz_Welt_Abbauen();
    SortMisch_Set_Index(0, 0);
}
