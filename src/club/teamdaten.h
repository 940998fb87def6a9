// Team records saved, cached and sent: the team block of the save game and of the
// settings cache, the start table of human-managed clubs, the player-list block, and
// both halves of the team requests 10 to 19.
#pragma once
#include "club/club.h"
#include "club/team.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int MITSPIELER_ZEILEN = 1000;
// The flags of a row of the start table: the club's network flags as the server holds
// them, and a mark of the server's own club (which the server plays, online and taken).
constexpr int32_t MITSPIELER_FLAGS_VOM_TEAM = TEAM_FLAG_NETZ_USER | TEAM_FLAG_NETZ_AKTIV | TEAM_FLAG_BEREIT;
constexpr int32_t MITSPIELER_FLAG_SERVER = 0x400;
constexpr int32_t MITSPIELER_FLAGS_SERVER_TEAM = MITSPIELER_FLAG_SERVER | TEAM_FLAG_NETZ_USER | TEAM_FLAG_NETZ_AKTIV;
// Taken by a client (online or not).
constexpr int32_t MITSPIELER_FLAGS_BELEGT = TEAM_FLAG_NETZ_USER | TEAM_FLAG_NETZ_AKTIV;

#pragma pack(push, 1)
// One row of the start table a client sees before it joins.
struct Mitspieler_Zeile {
    int16_t team;          // -1 when not an ordinary human-managed club
    char name[25];
    char manager[36];
    uint8_t null_63;
    int32_t flags;         // MITSPIELER_FLAGS_VOM_TEAM of the team; the server's own also MITSPIELER_FLAGS_SERVER_TEAM
    int32_t verbindung;    // the asking connection's identifier
    int32_t peer_belegt;   // 1 when a peer slot in use is bound to the team
    int32_t null_76;
};
#pragma pack(pop)
static_assert(sizeof(Mitspieler_Zeile) == 80);
static_assert(offsetof(Mitspieler_Zeile, name) == 2);
static_assert(offsetof(Mitspieler_Zeile, manager) == 27);
static_assert(offsetof(Mitspieler_Zeile, flags) == 64);
static_assert(offsetof(Mitspieler_Zeile, verbindung) == 68);
static_assert(offsetof(Mitspieler_Zeile, peer_belegt) == 72);

// The client's copy of the start table.
extern Mitspieler_Zeile Mitspieler_Tabelle[MITSPIELER_ZEILEN];

// Runs the automatic line-up builder for every team but the transfer market.
void Team_Alle_Aufstellungen_Bauen();
// Frees the arrays and leaves one empty team (team and club-team count 1).
void Team_Init_Ein_Team();

// 1 when the block was written or read; reading gives -1 when no team carries the
// transfer market's name.
int Team_Write_Bin_Block(FILE* stream);
int Team_Read_Bin_Block(FILE* stream);
int Team_Write_Config_Bin(FILE* stream);
int Team_Read_Config_Bin(FILE* stream);

void Team_Alle_User_Inaktiv();
void Team_Andere_User_Inaktiv();

// Server side. A team of -1 is the caller's. Blocks are filled up to their capacity.
void Team_Internet_Server_Send_T(void* block, int team);
void Team_Internet_Server_Send_T_Fix(void* block, int team);
void Team_Internet_Server_Send_T_Own(int* saison, void* block, int team);
void Team_Internet_Server_Send_T_Block(void* block, int kapazitaet);
void Team_Internet_Server_Send_T_Fix_Block(void* block, int kapazitaet);
void Team_Internet_Server_Get_Data_Back(const void* block, int laenge);
void Team_Internet_Server_Send_Startinfo(int* teams, int* vereinsteams, int* transfermarkt, int* basis_nation,
                                         int* saison);
void Team_Internet_Server_Send_Startteams(Mitspieler_Zeile* tabelle, int* zeilen);
int Team_Internet_Server_Send_Spielerblock(void** block, int wettbewerb, int team);
// Binds the asking connection to a club (request 19); 1 when bound, with the club's secret
// in `geheimnis` (in: the one the client holds, out: the club's; zeros when refused).
int Team_Internet_Server_Set_User_Active(int verbindung, int team, const char* manager_name, int portrait,
                                         uint8_t* geheimnis = nullptr);
// A match of the club was played while a client had bound it: from now on the club waits
// for that client (its secret) when it leaves.
void Team_Internet_Server_Verein_Gespielt(int team);
// The client of the club left. A club it took and never played is free again: its secret
// goes and it waits for nobody; a club it played keeps its secret for that client.
void Team_Internet_Server_Verein_Verlassen(int team);
// Whether the club its client holds is one it has no claim to yet: taken without the
// club's secret and not played since. Such a club keeps its peer's slot no better than a
// connection that bound none.
bool Team_Internet_Server_Verein_Ohne_Anspruch(int team);

// Client side. The reads of a joining client say whether they took the server's answers
// (true, 1) and ask nothing after one they did not take; what a refusal means is the
// caller's to decide.
bool Team_Internet_Client_Get_Startinfo();
int Team_Internet_Client_Init();
void Team_Internet_Client_Get_Gegner_T_Own();
void Team_Internet_Client_Fix_Neu_Holen();
// 1 when the server's player lists were taken; a block with one bad entry leaves every
// list as it was.
int Team_Internet_Client_Get_Spielerblock(int wettbewerb, int team);
int Team_Internet_Client_Send_T_Own();
int Team_Internet_Client_Get_Startteams();
// Asks the server to bind this client to its club, showing the secret it holds (zeros
// when none); 1 when bound, with the club's secret in `geheimnis`.
int Team_Internet_Client_Set_User_Active(int verbindung, int team, const char* manager_name, int portrait,
                                         uint8_t geheimnis[7] = nullptr);
// On a client, at the end of its turn: its own players, its team record and its
// manager's blocks go back to the server.
int Internet_Client_Send_Data_Back();
