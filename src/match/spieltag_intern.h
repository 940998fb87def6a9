// The match day's own state, shared by its files.
#pragma once
#include "match/spieltag.h"
#include "platform/liste.h"

#include <cstdint>

namespace spieltag {

struct Zustand {
    uint8_t init = 0;
    alignas(8) Spieltag_Slot slot[SPIELTAG_SLOTS];
    Liste_Element elfmeter{};   // the shoot-outs, newest first
    int32_t spiellaenge = SPIELTAG_SPIELLAENGE;
    int angepfiffen = 0;        // a match kicked off since the events were last packed
    uint32_t letzter_abruf = 0; // a client's last record fetch
};
extern Zustand Z;

// The used part of the table ends at the first free slot.
inline int benutzt()
{
    int n = 0;
    while (n < SPIELTAG_SLOTS && Z.slot[n].spiel != -1) ++n;
    return n;
}

// The slot of a match handle, -1 when it has none.
int slot_von(int spiel);

// The competition's period rules. A match whose competition has no record plays two
// halves of the match length and up to five minutes of added time, decided by nothing
// but the clock.
int periode_ende(int wettbewerb, int minute, int periode);
int periode_entscheidung(int wettbewerb, int minute, int periode, int erzwingen, int darf_enden);
int anzahl_perioden(int wettbewerb);

} // namespace spieltag
