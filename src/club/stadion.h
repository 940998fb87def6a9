// Stadiums of the clubs.
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// One stadium as it is stored: the 64 bytes of a stadium-list element.
struct Stadion_Daten {
    int32_t team;
    char name[32];
    int32_t preis;       // ticket price per spectator
    int32_t kapazitaet;
    int32_t komfort;     // percent
    int32_t modell;      // 0..5
    int32_t sitze;
    int32_t stehplaetze;
    uint32_t historie;   // non-zero when a history block follows the record
};
#pragma pack(pop)
static_assert(sizeof(Stadion_Daten) == 64);
static_assert(offsetof(Stadion_Daten, preis) == 36);
static_assert(offsetof(Stadion_Daten, sitze) == 52);
static_assert(offsetof(Stadion_Daten, historie) == 60);

void Stadion_Init();
int Stadion_DeInit();
// Creates the team's stadium from the template (NULL: a zeroed one); false on a client.
int Stadion_Neu(int team, const Stadion_Daten* vorlage);
// The team's stadium: with element set the stored record itself, otherwise a copy in a
// static record that the next call overwrites; NULL when the team has none.
Stadion_Daten* Stadion_Get_Stadion(int team, int element);
// Seats and terrace places of the team's stadium; true when the team has one.
int Stadion_Get_Platzarten(int team, int* sitze, int* stehplaetze);
// The stadium gets this many seats, no terrace places, and this capacity.
void Stadion_Setze_Sitzplaetze(int team, int sitze);
// The stadium's name field (at most 18 characters), NULL when the team has no stadium.
char* Stadion_Get_Name(int team);
