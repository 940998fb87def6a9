// The competitions file "wettbewerb.cfg" of a configuration set: its reader, and the
// alias lists in which the reader collects the names a competition uses for others
// (next round, groups, qualification targets, ...) until the last line, when they are
// resolved into links between records.
#pragma once
#include "platform/liste.h"

constexpr int WETTBEWERB_ALIAS_LISTEN = 14;
// The lists and what fills them.
enum Wettbewerb_Alias_Art {
    WETTBEWERB_ALIAS_IDENTIFIKATION = 0,
    WETTBEWERB_ALIAS_SUPER_ART = 1,
    WETTBEWERB_ALIAS_QUALI_FUER = 2,
    WETTBEWERB_ALIAS_AUFFUELLEN = 3,
    WETTBEWERB_ALIAS_VISUELL_NACHFOLGER = 4,
    WETTBEWERB_ALIAS_NACHFOLGERUNDE = 5,
    WETTBEWERB_ALIAS_STARTTEILNEHMER = 6,
    WETTBEWERB_ALIAS_PARALLELGRUPPE = 7,
    WETTBEWERB_ALIAS_WER_GEGEN_WEN = 8,
    WETTBEWERB_ALIAS_VISUELL_PARALLEL = 9,
    WETTBEWERB_ALIAS_QUALI_LAND = 10,
    WETTBEWERB_ALIAS_FAMILIEN = 13, // filled by the resolution: family text, key = family number
};
constexpr int WETTBEWERB_ALIAS_KURZ = 15;  // identifications and family texts
constexpr int WETTBEWERB_ALIAS_LANG = 360; // comma lists
// The newest file version this program reads without a warning.
constexpr int WETTBEWERB_CONFIG_VERSION = 201;

// Reads the competitions file of the set into the record block (option goes to the
// configuration reader's open as the alias set). 1 when read; 0 on a network client,
// without competitions, or when the program has to end.
int Wettbewerb_Config_Lesen(int satz, int option);

void Wettbewerb_Alias_Listen_Init();
void Wettbewerb_Alias_Listen_Free();
// Appends a text with the record index of its line (identifications and family texts
// cut to 15 characters, lists to 360 at the last whole value).
void Wettbewerb_Alias_Eintragen(const char* text, int liste, int index);
// Turns the collected texts into families, links, lists and derived values.
void Wettbewerb_Alias_Aufloesen();
// The head of list 0..13 (for the writer and tests), nullptr outside.
Liste_Element* Wettbewerb_Alias_Liste(int liste);

// Remembers the set as the last one read well (the fallback for a broken file).
void Wettbewerb_Config_Set_Letzter_Satz(int satz);
// The German name of a mode bit, NULL for none.
const char* Wettbewerb_Config_Modus_Name(int bit);

// The data editor's editing state of the competitions. Init rebuilds the records from
// the set's file and lays each competition's teams out in its slots; false (and nothing
// left open) when the file cannot be read or names a team outside the known teams.
// While the state is open no game may start. Free closes it (false when none was
// open). Schreiben writes the set's competitions file from the records (through a
// temporary file renamed into place), with the league places that feed the cups from
// the league tree and the leagues' calendar positions worked out first; nothing
// unless the state is open. True when the file was replaced.
int Config_Modify_Offen();
int Config_Modify_Init(int satz, int option);
int Config_Modify_Free();
int Config_Modify_Schreiben(int satz, int unbenutzt, const char* infotext);
