// The start of a game: the start screen with the new-game wizard, and whether the game
// has started.
#pragma once
#include "net/net.h"

