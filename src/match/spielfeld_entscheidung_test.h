// Test seam of the decision dispatch: which behaviour it chose for an object. The
// behaviours change the record in ways of their own, so a test of the choice alone
// cannot read it from the record. Only tests and the module itself include this header.
#pragma once
#include "match/spielfeld_entscheidung.h"

enum Spielfeld_Verhalten : int {
    VERHALTEN_SCHIRI,
    VERHALTEN_LINIENRICHTER,
    VERHALTEN_TRAINER,
    VERHALTEN_BANK,
    VERHALTEN_RAUSLAUFEN,
    VERHALTEN_STANDARD,
    VERHALTEN_BALLFUEHRER,
    VERHALTEN_ANGRIFF,
    VERHALTEN_ABWEHR,
    VERHALTEN_TORWART_ANGRIFF, // the keeper's side has or claims the ball
    VERHALTEN_TORWART_ABWEHR,
};

// Called with the object and the behaviour just before the dispatch runs it; nullptr
// switches it off.
using Spielfeld_Entscheidung_Hook = void (*)(int o, int verhalten);
void Spielfeld_Entscheidung_Hook_Setzen(Spielfeld_Entscheidung_Hook hook);
