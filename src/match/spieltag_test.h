// Test seams of the match day: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "match/spieltag.h"

// Whether a kick-off makes a match record (1) or simulates the fixture whole at once
// (0); tests of the match day's own steps switch records off, and on to play the
// periods, breaks and shoot-outs of matches with a record.
void Spieltag_Spielfeld_Hook_Setzen(int an);

Spieltag_Slot* Spieltag_Get_Slot(int index);
// The table's slot i (NULL outside it); the requests and the tests read it.
int Spieltag_Ist_Init();
// The newest shoot-out of the match, NULL when it has none.
const Spieltag_Elfmeter* Spieltag_Elfmeter_Suchen(int spiel);

// The game itself does not call these; only the tests do.
// Whether the client's mark of no match today is set.
int Spieltag_Client_Kein_Spiel();
