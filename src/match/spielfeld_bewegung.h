// Object motion: the ring of four instructions per object, the calls that write them
// (target, speed, animation) and the two per-frame steps that play the animation and
// move the object, shared by every behaviour of the engine.
#pragma once
#include "match/spielfeld_daten.h"

// Places the object at (x, y, z) and ends any smoothing; with x = -1 on its current
// target (plus the smoothing steps still to come).
void SetAnim(Spielfeld_Daten* d, int o, float x, float y, float z);
// Writes a target into the current slot (offset 0, or -1 forced) or offset slots
// ahead. Flags: 1 queue behind a busy instruction, 2 busy mark 10, 2 + 32 mark 42,
// 4 mark 8, 16 take the addressed slot whatever it holds. The offset used, or -1 when
// there was no room (then every instruction of the object ends after its cycle).
int SetZiel(Spielfeld_Daten* d, int o, float x, float y, float z, int offset, int flags);
// The speed of a slot; for the current slot the velocity follows at once.
void SetSpeed(Spielfeld_Daten* d, int o, float tempo, int offset);
// Aims the object's velocity at its current target (and splits the ball's braking
// along the way it goes).
void SetVel(Spielfeld_Objekt* ob, float tempo);
// Puts an animation into a slot (9: the gait chosen by the speed; phase duration -1:
// in step with the speed; last phase -1: the animation's phase count).
void SetNum(Spielfeld_Daten* d, int o, int animation, int phase, float phasendauer, int erste, int letzte,
            int schritt, int wiederholungen, int offset);
// Target, speed and animation in one; x = -1 takes the animation's fixed place.
int SetZSA(Spielfeld_Daten* d, int o, float x, float y, float z, float tempo, int animation, int phase,
           float phasendauer, int erste, int letzte, int schritt, int wiederholungen, int offset, int flags);
// Puts the object on the ground with a vertical launch speed and restarts its flight.
void SetSteig(Spielfeld_Daten* d, int o, float steig_tempo);
// The gait animation for the instruction's speed.
int SpeedAnim(const Anweisung* a);

// One frame of every active object (the frame's play, ergebnis its frame result): it
// counts down its bars, decides when asked, plays its animation (or stands) and moves.
// True when anything decided, animated or moved.
bool Spielfeld_Objekte_Bewegen(Spielfeld_Daten* d, float ergebnis);

