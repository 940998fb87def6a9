// Test seams of the save game: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "game/spielstand.h"

#include <cstdio>

// One module's block of the scrambled section: its writer and its reader.
struct Spielstand_Block {
    int (*schreiben)(FILE*);
    int (*lesen)(FILE*);
};
// The SPIELSTAND_BLOECKE blocks in the file's order.
const Spielstand_Block* Spielstand_Bloecke();
