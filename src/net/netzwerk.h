// Network play: the mode, the peer slots of a server and the connection layer.
#pragma once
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

constexpr int VERBINDUNG_PEER_ANZAHL = 6;
constexpr int VERBINDUNG_GAME_PORT = 3040;

struct Verbindung;

struct Verbindung_Peer_Struct {
    int in_use = 0;
    int new_peer = 0;
    void* block = nullptr; // a complete received request (guarded block) or NULL
    int length = 0;
    int team = -1;
};
extern Verbindung_Peer_Struct Verbindung_Peer[VERBINDUNG_PEER_ANZAHL];

// The client's connection to its server, and a server's listening connection.
extern Verbindung* Verbindung_Server;
extern Verbindung* Verbindung_Listen;

extern char Verbindung_Lokaler_Name[256];
extern int Verbindung_Lokaler_Port;
extern uint32_t Verbindung_Lokale_Adresse;

int Verbindung_Init();
int Verbindung_Get_Lokale_Adresse(char* host_name, int* port, uint32_t* address);
void Verbindung_Alle_Bearbeiten();
void Verbindung_Server_Bearbeiten();
void* Verbindung_Client_Empfangen(Verbindung* server, int* length);
Verbindung* Verbindung_Schliessen(Verbindung* connection);

void Internet_Server_Antwort(int peer, void* block, int length);
int Internet_Client_Read(int request, const char* types, void*, void*, ...);
// Tests stand in for the server: the hook gets the request and its values in the
// order of the type string; nullptr restores the idle connection.
using Internet_Client_Read_Fn = int (*)(int request, const char* types, va_list values);
void Internet_Client_Read_Set_Hook(Internet_Client_Read_Fn fn);

// On a client, at the end of its turn: its own players, its team record and its
// manager's blocks go back to the server.
void Internet_Client_Send_Data_Back();
