// The save game as a whole: the file's header and every module's block in the file's
// order. The slots, their info records and the file's layout are the season's
// (season/spielstand.h).
#pragma once
#include "season/spielstand.h"

// Writes the game to the file; true when it is complete in place. A save that fails
// leaves the file as it was and tells the manager. A network client cannot save.
int Spielstand_Speichern(const char* pfad, int autosave);
// Reads a game from the file; true when it was loaded (the game is then a game on this
// computer alone). A missing file, another kind of file, a save of another version or a
// damaged save is refused with its message, and the running game stays as it was.
int Spielstand_Laden(const char* pfad);
