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
// Writes the clubs file of the set from the records, then the alias list; 1 on success.
// A text that would not read back as the records stand is not written, and the files
// before stay as they were (0).
int Convert_Team_Config_Speichern(int satz, const char* infotext);
// Whether a text can stand as a name in the clubs and players files and be read back as
// it is: it has a character other than a blank, and none of the characters the files'
// reader takes for a quote, a bracket, a remark or an escape.
bool Config_Name_Zulaessig(const char* text);
// The characters a name in these files must not hold.
constexpr const char* CONFIG_NAME_VERBOTEN = "\"[];\\";
// The same into the named files (the data generator writes into the source tree);
// alias_pfad may be NULL.
int Convert_Team_Config_Speichern_Nach(const char* pfad, const char* alias_pfad, const char* infotext);

