// The options store: the options block (the number of human managers, the club of each,
// the thirty option words), saved in front of the news, and the active human club's own
// settings in its manager record. Every caller reads and writes it by code through
// News_Optionen of the season face; behind it each part of the store has an accessor
// of its own.
#pragma once
#include "season/season.h"

#include <cstddef>
#include <cstdint>

// The codes of News_Optionen that have a name.
constexpr int OPTION_ZUGZEIT = 0;
constexpr int OPTION_AUTOSAVE = 19;
constexpr int OPTION_NETZWERK = 21;
constexpr int OPTION_MENUE_GLEITEN = 24;
constexpr int OPTION_MANAGER_ANZAHL = 200;
constexpr int OPTION_MANAGER_TEAM = 201;

constexpr int OPTIONEN_WORTE = 30;   // option words, codes 0..29
constexpr int OPTIONEN_MANAGER = 4;  // manager slots of code 201
constexpr int OPTIONEN_VEREIN = 40;  // codes 40..43: the active club's settings
constexpr int OPTIONEN_VEREIN_MUSIK = 1;   // bits of the club's third option byte:
constexpr int OPTIONEN_VEREIN_EFFEKTE = 2; // music (code 42) and sound effects (43)

#pragma pack(push, 1)
struct Optionen {
    int32_t manager_anzahl;
    int32_t manager_team[OPTIONEN_MANAGER];
    int32_t option[OPTIONEN_WORTE];
};
#pragma pack(pop)
static_assert(sizeof(Optionen) == 140);
static_assert(offsetof(Optionen, option) == 20);

extern Optionen News_Optionen_Block;
// The defaults of a new program.
void News_Optionen_Vorgabe();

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
