// The routines the behaviours share: where and when a player meets the ball, the ball's
// flight, space and lanes around a player, the idle picture of a standing figure.
#pragma once
#include "match/spielfeld_daten.h"

// A standing figure whose current instruction plays endlessly gets an idle picture;
// the animation chosen, -1 when it keeps what it has.
int KI_Ruhe_Animation(Spielfeld_Objekt* ob, int animation);
// The ball's flight clock is set back to the rising part of a flight that passes its
// present height (in steps of 100 ms).
void KI_Flugzeit_Steigend(Spielfeld_Daten* d);
// A player's running speed in cm/s from his pace skill, effort and stamina; at least
// 10 km/h.
float KI_Laufgeschwindigkeit(const Spielfeld_Spieler* e);
// His sprinting speed in cm/s with the side's tempo value t; stamina counts unless told not to.
float KI_Sprintgeschwindigkeit(const Spielfeld_Spieler* e, int ohne_kondition, int t);
