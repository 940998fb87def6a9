// The ball carrier's pass: every team-mate within reach weighed as a receiver, the
// long clearance when pressed, the linesman's flag for a receiver offside, and the pass
// itself with its lead on the receiver's run, its speed and its lift.
#pragma once
#include "match/ki_ballfuehrer_intern.h"

// Weighs the passes for the carrier in w after the shot was weighed (its draws are made
// every time). When no shot was prepared and a pass is worth it, plays it: w->A = 2,
// the ball's target in bx/by and its speed in Vb, his target, speed and animation.
void KI_Pass_Entscheiden(KI_Ballfuehrer_Werte* w);
