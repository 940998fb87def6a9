// The save game: ten slots, slot 9 the weekly autosave.
#pragma once

// Writes the game to the file; true when it was written.
int Spielstand_Speichern(const char* pfad, int autosave);
// Reads a game from the file; true when it was loaded.
int Spielstand_Laden(const char* pfad);
// The slot used last.
void Spielstand_Set_Letzter_Slot(int slot);
int Spielstand_Get_Letzter_Slot();
// Writes the settings cache of the set under the name: a binary copy of the players,
// clubs, competitions and stadiums as the configuration files defined them.
void Spielstand_Config_Bin_Speichern(int satz, const char* name);
