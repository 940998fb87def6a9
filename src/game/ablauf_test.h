// Test seams of the game-state loop: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "game/ablauf.h"

// What a new game sets up before its start screen: by default every module, the global
// parameters and one empty team slot. Tests of the loop put their own (nullptr: nothing)
// and restore the default.
using Ablauf_Neues_Spiel_Fn = void (*)();
void Ablauf_Neues_Spiel_Hook_Setzen(Ablauf_Neues_Spiel_Fn fn);
void Ablauf_Neues_Spiel_Hook_Zuruecksetzen();

// Frees every module's records, the screens' with them, as the loop does before the start
// screen comes back (the log stays open); tests that play the game in their process end so.
void Ablauf_Module_Freigeben();

// Puts the loop back as at program start (run state 20, calendar not initialised); the
// game never calls it, tests of the loop that run in one process do.
void Ablauf_Schleife_Zuruecksetzen();

// The message of a new start asked for and not yet made; NULL when none is asked for.
const char* Ablauf_Neubeginn_Meldung();
// The turn order of the current round (count; the teams into the array when given).
int Ablauf_Get_Zugreihenfolge(int* teams);

// The game itself does not call these; only the tests do.
int Kalender_Ist_Zug_Ohne_Spiel();
void Kalender_Set_Ohne_Spielgrafik(int an);
