// The team screens: the line-up list and its pitch preview with the shirt tokens, the
// formation board with its name plates and diagrams, and the tactics board with its
// switches, value pictures, arrows and role buttons. Same look as the frame: slate
// panels, teal accents, gold for what is chosen; each player type keeps its colour.
#pragma once
#include "datakit/kunst.h"

namespace datakit {

// The player types of the team screens' picture groups, in their numbering order:
// midfielder, defender, forward, keeper (types 2, 1, 3, 0).
constexpr int MANNSCHAFT_TYP_FOLGE[4] = {2, 1, 3, 0};

// A screen button (140 x 38) whose label the game writes on it; `an` lights it.
Leinwand team_knopf(Knopfzustand z, bool an = false);

// ---- the line-up screen
Leinwand aufstellung_liste();     // 596 x 440: the list panel with its three blocks
Leinwand aufstellung_feld();      // 189 x 287: the pitch preview, attacking upwards
// A band over a list row, w x h: 0 chosen, 1 under the pointer (pulses), 2 unavailable
// (blended), 3 the role columns under the pointer.
Leinwand zeilen_band(int w, int h, int art);
Leinwand zeilen_typ(int typ);     // 26 x 16: the plate behind the shirt number
Leinwand zeilen_fitness(int stufe); // 26 x 15, 0 fresh .. 4 worn out
Leinwand marke(int typ, bool hell); // a shirt token: 29 x 23, highlighted 33 x 27

// ---- the formation screen
Leinwand formation_tafel();        // 794 x 478: the grid board
Leinwand formation_knopf(bool an); // 92 x 136: a formation's small pitch
Leinwand plakette(bool puls);      // 90 x 35: a player's name plate, or its highlight
Leinwand plaketten_typ(int typ, bool hell); // 16 x 13
Leinwand diagramm_punkt(int typ);  // 12 x 10

// ---- the tactics screen
Leinwand taktik_tafel();           // 794 x 478
// The picture of a switched value: byte 0 and 1 184 x 88, byte 3 (man-marking) 276 x 50.
Leinwand taktik_bild(int byte, bool an);
// A switch, w x h: knob off or on; pressed darker.
Leinwand taktik_schalter(int w, int h, bool an, bool gedrueckt);
// The picture of a graded value: byte 2 (0..9) 184 x 80, byte 4 (0..4) 276 x 44,
// byte 5 (0..6) and 6 (0..4) 256 x 44.
Leinwand taktik_wert(int byte, int wert);
Leinwand taktik_pfeil(bool hoch, bool gedrueckt); // 20 x 20
// A role button (25 x 16) of column 0 corner, 1 free kick, 2 penalty, 3 captain.
Leinwand rolle(int spalte, bool an);

} // namespace datakit
