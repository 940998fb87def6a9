// The ball's own physics and the rules of the field: braking on the ground and in the
// air, the bounce, the ball at a dribbler's feet and the catch by the named receiver,
// the goal frame and the net, and the restart after the ball left the field (goal,
// corner, goal kick, throw-in). The motion step of the ball calls these in its order.
#pragma once
#include "match/spielfeld_daten.h"

// After a goal the game restarts with a new kick-off: nobody holds the ball and no set
// piece waits.
void Spielfeld_Neuer_Anstoss(Spielfeld_Daten* d);
// The referee whistles where he stands (once, with his whistle animation).
void Spielfeld_Schiri_Pfeift(Spielfeld_Daten* d);
// Rolling and air deceleration of one step of dt ms (before the ball moves).
void Spielfeld_Ball_Bremsen(Spielfeld_Daten* d, Spielfeld_Objekt* ball, Anweisung* a, int dt);
// The look-ahead point moves one second ahead once the moving ball has passed it.
void Spielfeld_Ball_Vorausschau(Spielfeld_Daten* d, const Spielfeld_Objekt* ball);
// A flying object touches the ground: its launch speed is damped by the pitch.
void Spielfeld_Ball_Aufsetzen(const Spielfeld_Daten* d, Anweisung* a);
// Everything after the ball's move: its target, the approach to goal, the ball at the
// holder's feet, the receiver's catch, goal line, frame, net and touch lines. alt_* is
// the ball's position before this step.
void Spielfeld_Ball_Regeln(Spielfeld_Daten* d, Spielfeld_Objekt* ball, Anweisung* a, float alt_x, float alt_y,
                           float alt_z, int dt);
