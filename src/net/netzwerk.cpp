#include "net/netzwerk.h"

#include <cstring>

int Netzwerk_Modus = 0;
Internet_Sitzung_Struct Internet_Sitzung;
Verbindung_Peer_Struct Verbindung_Peer[VERBINDUNG_PEER_ANZAHL];
Verbindung* Verbindung_Server = nullptr;
Verbindung* Verbindung_Listen = nullptr;
char Verbindung_Lokaler_Name[256] = "";
int Verbindung_Lokaler_Port = VERBINDUNG_GAME_PORT;
uint32_t Verbindung_Lokale_Adresse = 0;

namespace {
bool gestartet = false;
Internet_Client_Read_Fn client_read_hook = nullptr;
} // namespace

// Network play is not wired in yet: the layer starts, knows no peers and stays idle.
int Verbindung_Init()
{
    gestartet = true;
    return 1;
}

int Verbindung_Get_Lokale_Adresse(char* host_name, int* port, uint32_t* address)
{
    if (!gestartet) return 0;
    if (host_name) std::strcpy(host_name, "localhost");
    if (port) *port = VERBINDUNG_GAME_PORT;
    if (address) *address = 0x7F000001;
    return 1;
}

void Verbindung_Alle_Bearbeiten() {}
void Verbindung_Server_Bearbeiten() {}
void* Verbindung_Client_Empfangen(Verbindung*, int* length)
{
    if (length) *length = 0;
    return nullptr;
}
Verbindung* Verbindung_Schliessen(Verbindung*) { return nullptr; }

void Internet_Server_Antwort(int, void*, int) {}
// Without a connection every request fails; a test hook may answer it.
int Internet_Client_Read(int request, const char* types, void*, void* letzter, ...)
{
    if (!client_read_hook) return 0;
    va_list values;
    va_start(values, letzter);
    int result = client_read_hook(request, types, values);
    va_end(values);
    return result;
}

void Internet_Client_Read_Set_Hook(Internet_Client_Read_Fn fn) { client_read_hook = fn; }

#include "club/manager.h"
#include "club/spielerdaten.h"
#include "club/teamdaten.h"

void Internet_Client_Send_Data_Back()
{
    if (Netzwerk_Modus != 1) return;
    Spieler_Internet_Client_Send_Data_Back();
    Team_Internet_Client_Send_T_Own();
    Manager_Internet_Client_Send_Data_Back();
}
