// The start of a game: the start screen with the new-game wizard, and whether the game
// has started.
#pragma once
#include "net/net.h"

// What a new game loads as its world: by default the global parameters' clubs and their
// players. Tests of the loop put their own (nullptr: nothing) and restore the default.
using Spielstart_Welt_Fn = void (*)();
void Spielstart_Welt_Setzen(Spielstart_Welt_Fn fn);
void Spielstart_Welt_Zuruecksetzen();
