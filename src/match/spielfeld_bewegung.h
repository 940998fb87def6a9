// Object motion: the ring of four instructions per object and the calls that write
// them (target, speed, animation), used by every behaviour of the engine.
#pragma once
#include "match/spielfeld_daten.h"

// Places the object at (x, y, z); with x = -1 on its current target.
void SetAnim(Spielfeld_Daten* d, int o, float x, float y, float z);
// Writes a target into the current slot (offset 0, or -1 forced) or offset slots
// ahead; the offset used, or -1 when there was no room.
int SetZiel(Spielfeld_Daten* d, int o, float x, float y, float z, int offset, int flags);
// The speed of a slot; for the current slot the velocity follows at once.
void SetSpeed(Spielfeld_Daten* d, int o, float tempo, int offset);
// Puts an animation into a slot (9: the gait chosen by the speed; phase duration -1:
// in step with the speed; last phase -1: the animation's phase count).
void SetNum(Spielfeld_Daten* d, int o, int animation, int phase, float phasendauer, int erste, int letzte,
            int schritt, int wiederholungen, int offset);
// Target, speed and animation in one; x = -1 takes the animation's fixed place.
int SetZSA(Spielfeld_Daten* d, int o, float x, float y, float z, float tempo, int animation, int phase,
           float phasendauer, int erste, int letzte, int schritt, int wiederholungen, int offset, int flags);
// The gait animation for the instruction's speed.
int SpeedAnim(const Anweisung* a);
