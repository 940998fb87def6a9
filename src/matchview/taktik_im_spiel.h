// The tactics window of a shown match: four values in steps of five (effort A, and B, C
// and D of the side's tactic block) and two switches, for the club chosen in the
// substitution window. A network game writes into the pending command with its change
// bits, and only for the peer's own club.
#pragma once
#include "matchview/matchview.h"

struct Screen_Icon;

constexpr int TAKTIK_FENSTER = 2613;
constexpr int TAKTIK_SCHALTER_1 = 2614;
constexpr int TAKTIK_SCHALTER_2 = 2615;
constexpr int TAKTIK_A_RUNTER = 2616;   // then A up, B down, B up, C down, C up, D down, D up
constexpr int TAKTIK_D_HOCH = 2623;
// Clicks closer together than this count once.
constexpr unsigned TAKTIK_KLICK_ABSTAND_MS = 50;
