// The frame step and the match clock: real-time pacing of shown matches, the minute
// clock with its periods, whistled fouls turned into set pieces, every object's
// decision, animation and move, and the start and end of a period.
#pragma once
#include "match/spielfeld_daten.h"

#include <cstdint>

constexpr int SPIELFELD_OBJEKT_SCHRITT = 30;   // ms of match time an object moves per frame
constexpr int SPIELFELD_ANSTOSS_FRAMES = 2000;  // most frames a kick-off may take at a period start

// One frame step of a match: 2.0 a frame computed, 0 a frame due but cut short (a
// network wait, a network match's minute boundary; in single play also the frame of a
// minute boundary), 1000.0 the match is not running, has ended, a period just ended or
// the players have left the pitch. ansicht asks to start the live view of a shown
// match; ende, when it points to 0, receives 1 while a penalty shoot-out runs; jetzt
// is the main loop's millisecond clock.
float Spielfeld_Frame(Spielfeld_Daten* d, int ansicht, uint8_t* ende, uint32_t jetzt);
// Once per match-day pass: when a frame ran, the shared time base follows the last
// frame's overrun (by at most one frame time); the new base, else 0.
int Spielfeld_Zeitbasis(uint32_t jetzt);
// Starts the next period of a fixture's match and plays its kick-off out.
void Spielfeld_Halbzeit_Start(int spiel);
// Ends the running period of a fixture's match at once.
void Spielfeld_Halbzeit_Beenden(int spiel);
// A finished fixture: a shown match keeps a few frames for the whistle, any other
// stops being computed.
void Spielfeld_Spiel_Stoppen(int spiel);
// The per-minute tactic transfer of both sides.
void Spielfeld_Taktik_Uebertragen(Spielfeld_Daten* d);
