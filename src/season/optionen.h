// The options store: the options block (the number of human managers, the club of each,
// the thirty option words), saved in front of the news, and the active human club's own
// settings in its manager record. Every caller reads and writes it by code through
// News_Optionen of the season face; behind it each part of the store has an accessor
// of its own. The table below is the authority over the values: every write, and every
// block that comes in (a loaded game, a client's copy from its server), is held to the
// range the table gives.
#pragma once
#include "club/team.h"
#include "season/season.h"

#include <cstddef>
#include <cstdint>

constexpr int OPTIONEN_WORTE = 30;   // option words, codes 0..29
constexpr int OPTIONEN_MANAGER = 4;  // manager slots of OPTION_MANAGER_TEAM
constexpr int OPTIONEN_VEREIN = 40;  // codes 40..43: the active club's settings
constexpr int OPTIONEN_VEREIN_MUSIK = 1;   // bits of the club's third option byte:
constexpr int OPTIONEN_VEREIN_EFFEKTE = 2; // OPTION_MUSIK and OPTION_EFFEKTE

// Where an option is kept: a word of the options block, saved with the game, a setting
// of the active club in its manager's record, or the network mode itself: that option
// reads on while this computer serves a game, the mode's setter is its only writer, and
// its word goes into a saved game and a client's copy as the mode has it.
enum class Option_Ort : uint8_t { Spiel, Verein, Netz };

// The turn timer's two ceilings: the options screen steps it a minute per click up to ten
// minutes (above that it is off again); the global parameters set it up to nine.
constexpr int OPTION_ZUGZEIT_SCHRITT = 60000;
constexpr int OPTION_ZUGZEIT_MAX = 600000;
constexpr int OPTION_ZUGZEIT_GLOBAL_MAX = 540000;

// One option: its code, what a new game (or a new manager, for a club's setting) starts
// with, the values it may take and where it is kept.
struct Option_Eintrag {
    Option code;
    int vorgabe;
    int min, max;
    Option_Ort ort;
};
inline constexpr Option_Eintrag OPTIONEN_TABELLE[] = {
    {OPTION_ZUGZEIT, 0, 0, OPTION_ZUGZEIT_MAX, Option_Ort::Spiel},
    {OPTION_ANKUENDIGUNG_MENUE, 1, 0, 1, Option_Ort::Spiel},
    {OPTION_ANKUENDIGUNG_SPIEL, 1, 0, 1, Option_Ort::Spiel},
    {OPTION_AUSWECHSELN_OEFFNEN, 0, 0, 1, Option_Ort::Spiel},
    {OPTION_ERGEBNISSE, 1, 0, 1, Option_Ort::Spiel},
    {OPTION_TABELLE, 1, 0, 1, Option_Ort::Spiel},
    {OPTION_ANKUENDIGUNG_NACH_SPIEL, 1, 0, 1, Option_Ort::Spiel},
    {OPTION_AUTOSAVE, 1, 0, 1, Option_Ort::Spiel},
    // On is 3.
    {OPTION_NETZWERK, 0, 0, 3, Option_Ort::Netz},
    {OPTION_MENUE_GLEITEN, 1, 0, 1, Option_Ort::Spiel},
    {OPTION_ZEITUNG, 1, 0, 1, Option_Ort::Spiel},
    // A new manager's help is on as 5; the options panel switches it between 0 and 1.
    {OPTION_HILFE, 5, 0, 255, Option_Ort::Verein},
    {OPTION_MUSIK, 1, 0, 1, Option_Ort::Verein},
    {OPTION_EFFEKTE, 1, 0, 1, Option_Ort::Verein},
    {OPTION_MANAGER_ANZAHL, 1, 1, OPTIONEN_MANAGER, Option_Ort::Spiel},
    // The club of each manager slot; team 0, the transfer market, for none.
    {OPTION_MANAGER_TEAM, 0, 0, TEAM_MAX_ANZAHL - 1, Option_Ort::Spiel},
};
// The option's entry; nullptr for a code the table does not hold.
constexpr const Option_Eintrag* Option_Suchen(int code)
{
    for (const Option_Eintrag& e : OPTIONEN_TABELLE)
        if (e.code == code) return &e;
    return nullptr;
}
// The words no option reads hold 0 or 1: a new game keeps storing them as it always has,
// 0 for these and 1 for the others, so that its save game stays the same.
inline constexpr int OPTIONEN_UNBENANNT_AUS[] = {1, 3, 26, 27, 28, 29};
// The club's second setting byte (code 41), which no option reads, as a new manager gets it.
constexpr uint8_t OPTIONEN_VEREIN_BYTE_1 = 3;
// A value held to the range of its code: the table's for the options it holds, 0..1 for a
// word no option reads, a byte for the club's second setting; other codes unchanged.
int Option_Begrenzen(int code, int wert);
// The value that writes the club of a manager slot through OPTION_MANAGER_TEAM.
constexpr int Optionen_Manager_Team_Wert(int slot, int team) { return slot + OPTIONEN_MANAGER * team; }

#pragma pack(push, 1)
struct Optionen {
    int32_t manager_anzahl;
    int32_t manager_team[OPTIONEN_MANAGER];
    int32_t option[OPTIONEN_WORTE];
};
#pragma pack(pop)
static_assert(sizeof(Optionen) == 140);
static_assert(offsetof(Optionen, option) == 20);

// The defaults of a new program.
void News_Optionen_Vorgabe();
// The block as a saved game and a client's copy get it.
Optionen Optionen_Block();
// Takes a block that came in (a loaded game, the server's copy for a client), each value
// held to its range.
void Optionen_Block_Uebernehmen(const Optionen& block);

// An option word (0..29).
int Optionen_Wort(int nummer);
void Optionen_Wort_Setzen(int nummer, int wert);
// The number of human managers.
int Optionen_Manager_Anzahl();
void Optionen_Manager_Anzahl_Setzen(int anzahl);
// The club of a manager slot (0..3).
int Optionen_Manager_Team(int slot);
void Optionen_Manager_Team_Setzen(int slot, int team);
// The three option bytes of the active club's manager record; nullptr when the active
// club is no club, has no human manager or no record.
uint8_t* Optionen_Verein_Bytes();
