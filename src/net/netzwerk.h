// Network play: the mode, the session and the remote calls.
#pragma once
#include "net/verbindung.h"

#include <cstdarg>
#include <cstdint>

// 0 single computer, 1 client, 2 server.
extern int Netzwerk_Modus;

// The session's current team: on a server the team of the client whose request is
// being served, on a client its own club; the record accessors' write guards compare
// with it. Beside it the server's own current team.
struct Internet_Sitzung_Struct {
    int aktuelles_team = -1;
    int server_team = -1;
    // The peer slot whose request is being served (-1 outside a request). Server
    // routines that bind a connection trust this, never a key the client sends.
    int anfragender_peer = -1;
};
extern Internet_Sitzung_Struct Internet_Sitzung;

// The client's connection to its server, and a server's listening connection.
extern Verbindung_Daten* Verbindung_Server;
extern Verbindung_Daten* Verbindung_Listen;

// This computer's name, the game port and its address on the local network.
extern char Verbindung_Lokaler_Name[256];
extern int Verbindung_Lokaler_Port;
extern uint8_t Verbindung_Lokale_Adresse[4];

void Internet_Server_Antwort(int peer, void* block, int length);
int Internet_Client_Read(int request, const char* types, void*, void*, ...);
// Tests stand in for the server: the hook gets the request and its values in the
// order of the type string; nullptr restores the idle connection.
using Internet_Client_Read_Fn = int (*)(int request, const char* types, va_list values);
void Internet_Client_Read_Set_Hook(Internet_Client_Read_Fn fn);

// On a client, at the end of its turn: its own players, its team record and its
// manager's blocks go back to the server.
void Internet_Client_Send_Data_Back();
