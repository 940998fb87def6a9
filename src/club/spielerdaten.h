// Player records saved, cached and sent: the player block of the save game and of
// the settings cache, and both halves of the player requests 0 to 3 (the server
// holds every record, a client keeps copies it fetches and partly sends back).
#pragma once
#include "club/club.h"
#include <cstdint>
#include <cstdio>

// Modes of request 0: bit 1 Spieler_Struktur (else Spieler_Fix), 3 merge, bit 4 keep
// the client's picture marks.
constexpr int SPIELER_NETZ_STRUKTUR = 1;
constexpr int SPIELER_NETZ_MISCHEN = 3;
constexpr int SPIELER_NETZ_FIX = 4;

// The block a client sends back: 20 player numbers (-1 empty), then their records.
constexpr int SPIELER_RUECK_PLAETZE = 20;
constexpr int SPIELER_RUECK_GROESSE = SPIELER_RUECK_PLAETZE * 4 + SPIELER_RUECK_PLAETZE * 172;
static_assert(SPIELER_RUECK_GROESSE == 3520);

int Spieler_Write_Bin_Block(FILE* stream);
int Spieler_Read_Bin_Block(FILE* stream);
int Spieler_Write_Config_Bin(FILE* stream);
int Spieler_Read_Config_Bin(FILE* stream);

// Server side. The block of request 0 and 3 is a new guarded heap block for the
// dispatcher; its length is the result.
int Spieler_Internet_Server_Send(void** block, int modus, int wettbewerb, int team, int spieler);
// Request 1, the client's own players sent back, is club/rueckgabe.h's.
void Spieler_Internet_Server_Send_Startinfo(int* anzahl);
int Spieler_Internet_Server_Send_New_Client_Data(void** block);

// Client side.
// A joining client's reads of the server's players: each says whether it took the
// server's answer, and asks nothing after one it did not take.
bool Spieler_Internet_Client_Get_Startinfo();
bool Spieler_Internet_Client_Init();
int Spieler_Internet_Client_Get_Data(int modus, int wettbewerb, int team, int spieler);
int Spieler_Internet_Client_Send_Data_Back();
// The main records of a team's players fetched from the server; their count. The news
// display fetches its club's after showing a news.
int Internet_Client_Hole_Teamspieler(int team);
// Takes the values the server owns from a received record into the client's one
// (attribute states, '7', ':', '_', 'Z', '[', '8', '9', 'B', 'F', 'G').
void Spieler_Client_Mischen(int spieler, const void* empfangen);
// Stores the entries of a request-0 answer; the number of entries taken.
int Spieler_Client_Block_Uebernehmen(const void* block, int laenge, int modus);
