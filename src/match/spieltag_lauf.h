// The headless full-engine match: a stored fixture played in the real-time engine with
// nobody watching, from its kick-off to the final whistle, on the match day's own path
// for a full-engine match (the record made at the kick-off, one frame step per tick,
// the competition's periods, each started once the last has ended). The tool
// spiel_lauf, the tests and the benchmarks play their matches through it.
#pragma once
#include "match/spielfeld_daten.h"

// Reads the shipped clubs and players from the work directory's config, gives every
// club its computer line-up and starts the match store and the engine: the world the
// tool and the benchmarks play in. 0 when the clubs or players cannot be read.
int Spieltag_Lauf_Welt_Lesen();

// Called after every frame step that computed a frame.
using Spieltag_Lauf_Beobachter = void (*)(Spielfeld_Daten* d, void* daten);

// The fixture's match record made at its kick-off (angezeigt: as a shown match, which
// the view would draw); nullptr when the engine refused it. The fixture needs its two
// teams and an event memory.
Spielfeld_Daten* Spieltag_Lauf_Anpfiff(int spiel, int angezeigt, int zuschauer, int stadion_team);
// Plays the fixture's match on until the final whistle, or until minute bis_minute has
// begun (-1: to the end), or frame_grenze frames were computed. The frames computed;
// *fertig (may be null) says whether the match has ended.
int Spieltag_Lauf_Weiter(int spiel, int bis_minute, int frame_grenze, Spieltag_Lauf_Beobachter beobachter,
                         void* daten, int* fertig);
