// Manager records: the human managers of the clubs, their names and portraits, the
// state they leave on every screen icon, their sponsor contracts and options; the
// manager count and the difficulty level; the network calls 30 to 34.
#pragma once
#include "club/club.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int MANAGER_ICONS = 4202;
constexpr int MANAGER_PORTRAITS = 45;
// The letters of a name a new manager keeps (the record holds more).
constexpr int MANAGER_NAME_MAX = 19;
constexpr int MANAGER_WERBUNG_BYTES = 176;
constexpr int MANAGER_ICON_BLOCK_BYTES = 2 * 4 * MANAGER_ICONS;

// Codes of the manager accessors (reached through the team accessors too).
constexpr int MANAGER_NAME = 300;
constexpr int MANAGER_ICON_BLOCK = 302;
constexpr int MANAGER_WERBUNG = 303;
constexpr int MANAGER_KOPF = 304;
constexpr int MANAGER_OPTIONEN = 306;
constexpr int MANAGER_FORMATION = 308;

#pragma pack(push, 1)
// Saved raw and copied whole, so the layout is a storage format.
struct Manager_Struktur {
    char name[36];
    uint8_t kopf;
    // The club's network secret on a server, in three pieces of bytes that were spare:
    // zero until a client first takes the club, then what a client must show to take it
    // again. Never sent to any client but the one that took the club.
    uint8_t netz_geheimnis_37[3];
    int32_t button[MANAGER_ICONS];
    int32_t word_data[MANAGER_ICONS];
    uint8_t werbung[MANAGER_WERBUNG_BYTES];
    uint8_t optionen[3];
    uint8_t netz_geheimnis_33835;
    int32_t letztes_menue[2];
    uint8_t formation;
    uint8_t netz_geheimnis_33845[3];
};
#pragma pack(pop)
constexpr int MANAGER_STRUKTUR_GROESSE = 33848;
static_assert(sizeof(Manager_Struktur) == MANAGER_STRUKTUR_GROESSE);
static_assert(offsetof(Manager_Struktur, kopf) == 36);
static_assert(offsetof(Manager_Struktur, button) == 40);
static_assert(offsetof(Manager_Struktur, word_data) == 16848);
static_assert(offsetof(Manager_Struktur, werbung) == 33656);
static_assert(offsetof(Manager_Struktur, optionen) == 33832);
static_assert(offsetof(Manager_Struktur, letztes_menue) == 33836);
static_assert(offsetof(Manager_Struktur, formation) == 33844);

constexpr int SPIEL_KENNUNG_BYTES = 8;

// The manager save block: count, difficulty, the network game's id (in bytes that were
// reserved: zero in a game that never served a client), 4 reserved bytes.
#pragma pack(push, 1)
struct Manager_Block {
    int32_t anzahl;
    int32_t schwierigkeit;
    uint8_t spiel_kennung[SPIEL_KENNUNG_BYTES];
    uint8_t frei[4];
};
#pragma pack(pop)
static_assert(sizeof(Manager_Block) == 20);

// The difficulty level 0..4 (2 normal).
extern int Spiel_Schwierigkeit;
// The number of existing manager records.
extern int Manager_Anzahl;

int Manager_Wert(int code, Manager_Struktur* m, int wert, int modus);
char* Manager_String(int code, Manager_Struktur* m, const char* text, int modus);
void* Manager_Zeiger(int code, Manager_Struktur* m, void* puffer, int modus);

// Gives a team its human manager (name NULL: none; portrait -1: the lowest free one).
void Manager_Neuer_Mitspieler(int team, const char* name, int kopf);
void Manager_Entferne_Mitspieler(int team);
// A heap copy of the team's record (W32_Memory_H_Free releases it), NULL without one.
Manager_Struktur* Manager_Kopieren(int team);
void Manager_Set_Formation(int team, int wert);
void Manager_Alle_Formationen_Zuruecksetzen();
// A human club may hold this many training camps a season: the quota (the formation byte)
// is set back to it at every new season.
constexpr int MANAGER_LAGER_PRO_SAISON = 2;
// The camps the club may still hold this season (0 without a manager).
int Manager_Lager_Kontingent(int team);
// One of the season's camps used.
void Manager_Lager_Nehmen(int team);
// The teams whose managers take turns, in team order (shuffled when asked); -1 on error.
int Manager_Ist_Dran(int* feld, int mischen, int nur_lokal);

// The word data a manager leaves on a screen icon, beside the button state (club.h).
void Manager_Icon_Word_Data_Schreiben(int team, int icon, int wert);
int Manager_Icon_Word_Data_Lesen(int team, int icon);
// Each of the n icons gets state 1 when it is icon_an, else 0; returns n.
int Manager_Icon_Togglebutton_An_Aus(int team, int n, int icon_an, const int* icons);
void Global_Manager_Icon_Startwerte(int team);
// For each screen icon: the active club's button state of its number becomes 0; with
// loeschen its second user value becomes 0; a picture other than -1 becomes its first.
struct Screen_Icon;
int Global_Icon_Gruppe_Zuruecksetzen(Screen_Icon* const* icons, int n, int bild, int loeschen);

int Manager_Write_Bin_Block(FILE* stream);
int Manager_Read_Bin_Block(FILE* stream);
int Manager_Team_Write_Bin_Block(FILE* stream, const Manager_Struktur* m);
Manager_Struktur* Manager_Team_Read_Bin_Block(FILE* stream);

// Network calls 30..34. The server routines act for Internet_Sitzung's current team
// (call 32 for the team named); 1 when answered. Call 30 also gives the camps the club may
// still hold this season: the server's count is the one that holds.
int Manager_Internet_Server_Send_Managerdaten(void* werbung, void* letztes_menue, void* optionen, int32_t* kontingent);
int Manager_Internet_Server_Send_Startinfo_1(int* anzahl, int* schwierigkeit);
int Manager_Internet_Server_Send_Startinfo_2(int team, uint8_t* kopf, char* name);
int Manager_Internet_Server_Get_Data_Back(const void* werbung, const void* letztes_menue, const void* optionen);
int Manager_Internet_Server_Read_And_Write_Icon_Status(int senden, void* block);

// The network secret of a club's manager (see Manager_Struktur): false without a manager.
constexpr int MANAGER_GEHEIMNIS_BYTES = 7;
bool Manager_Netz_Geheimnis(int team, uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES]);
// The id of this game as a network server hands it to its clients: a client keeps the
// secrets of its clubs under it, so that it proves a club of this game whichever address
// of the server it came through. Drawn from the system the first time a server is asked
// for it (never from the game's random table), kept in the save; a new game clears it.
void Manager_Spiel_Kennung(uint8_t kennung[SPIEL_KENNUNG_BYTES]);
void Manager_Spiel_Kennung_Loeschen();
void Manager_Netz_Geheimnis_Setzen(int team, const uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES]);
int Manager_Internet_Client_Get_Managerdaten();
int Manager_Internet_Client_Get_Startinfo_1();
int Manager_Internet_Client_Get_Startinfo_2(int team);
int Manager_Internet_Client_Send_Data_Back();
