// The face of the match towards the lower folders: the lock-step signals of a shown
// network match, the pitch's zones, pause, fast play and replay, and the match day's
// opponent queries.
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
#pragma once
#include "season/spieltag_slot.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---- spielfeld_zone.cpp
// A player's zone record from his grid place and the team's push-up, in two steps for a
// whole squad at a time: the team's push-up value (tactic byte 5 on a scale of 0..100),
// read once, and the zone record for that value, in pitch centimetres: defending x,
// defending y, attacking x, attacking y, running box x from, y from, x to, y to.
int Spielfeld_Vorruecken(int team);
void Spielfeld_Spieler_Zone_Bei(int vorruecken, int16_t* zone, int spalte, int zeile);

// ---- spielfeld_anzeige.cpp
// PAUSE (no play computed) and FAST (bit 0 the user's switch, bit 1 set while nothing is
// drawn: frames run without waiting for real time); the setters return the value.
int Spielfeld_Set_Pause(int wert);
int Spielfeld_Get_Pause();
int Spielfeld_Set_Fast(int wert);
int Spielfeld_Get_Fast();

// ---- spielfeld_wiederholung.cpp
// The replay of the recorded frames of a match (NULL: the shown one); 1 when it started.
int Spielfeld_Wiederholung_Start(void* spiel);
void Spielfeld_Wiederholung_Stopp(void* spiel);
// 1 when frames of the match (NULL: the shown one) are recorded, so that it can be replayed.
int Spielfeld_Wiederholung_Moeglich(void* spiel);

// ---- spieltag.cpp
// The team's opponent today, else in its next fixture; -1 when it has none. Side 0
// home, 1 away (-1 without an opponent); any out pointer may be NULL.
int Spieltag_Get_Gegner(int team, int* seite, int* wichtigkeit, int* slot, int* wettbewerb);
// 1 when the team is the away side of that fixture as the match has it, also where the
// competition gives nobody home advantage (the side above is then 0); else 0. Every page
// that shows the pairing puts the home side on the left.
int Spieltag_Team_Auswaerts(int team);
// True when the team plays in today's match table.
int Spieltag_Spielt_Heute(int team);
