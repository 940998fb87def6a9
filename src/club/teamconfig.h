// The clubs file ("n_team.cfg"): every team of the game world read in two passes into
// the team records, and written back for the data editor with the alias list that
// the competitions file names its teams by.
#pragma once
#include <cstdio>

// Reads the clubs file of the configuration set and builds the team arrays.
bool Team(int satz);
// The team count the clubs file of the set declares (LETZTES_TEAM + 1), 0 when none.
int Team_Get_Letztes_Team(int satz);
// The crest numbers (GRAFIK_NR) the clubs file of the set gives the `anzahl` teams, read
// without loading the clubs (the start screen shows saved games before any club is
// loaded); -1 for a team the file does not name. The count of teams found.
int Team_Config_Wappen_Lesen(int satz, int anzahl, const int* teams, int* wappen);
// Writes the clubs file of the set from the records, then the alias list.
void Convert_Team_Config_Speichern(int satz, const char* infotext);
// The same into the named files (the data generator writes into the source tree);
// alias_pfad may be NULL.
int Convert_Team_Config_Speichern_Nach(const char* pfad, const char* alias_pfad, const char* infotext);

