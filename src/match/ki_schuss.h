// The ball carrier's shot: whether he shoots from where he is, where he aims, how hard
// and how high he strikes it, the kick he plays, and the keepers' reaction to a ball
// struck first time.
#pragma once
#include "match/ki_ballfuehrer_intern.h"

// Weighs the shot for the carrier in w: sets w->S (75 or more: a shot is prepared,
// w->A = 1 with its aim in bx/by, its speed in Vb, his speed u, target and animation),
// chip and run_on, and may turn a set-piece kick into open play (st = 3). Returns 0
// when the decision ends here (he gives the ball up while the clock is held), else 1.
int KI_Schuss_Entscheiden(KI_Ballfuehrer_Werte* w);
// Strikes a shot met first time (w->A = 1, w->T, w->S >= 75): the counters, the crowd
// and the keepers' reaction, and the ball's speed in w->Vb when a penalty taker fools
// the keeper.
void KI_Schuss_Abgeben(KI_Ballfuehrer_Werte* w);
