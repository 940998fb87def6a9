// Test seams of the match day: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "match/spieltag.h"

// Until the engine's frame step plays matches, a kick-off makes no match record and
// every fixture is simulated whole at once; tests switch records on (1) to play the
// periods, breaks and shoot-outs of matches with a record, and off again (0).
void Spieltag_Spielfeld_Hook_Setzen(int an);
