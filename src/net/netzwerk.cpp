#include "net/netzwerk.h"
#include "net/netzwerk_test.h"

#include <cstring>

int Netzwerk_Modus = 0;
Internet_Sitzung_Struct Internet_Sitzung;
Verbindung_Daten* Verbindung_Server = nullptr;
Verbindung_Daten* Verbindung_Listen = nullptr;
char Verbindung_Lokaler_Name[256] = "";
int Verbindung_Lokaler_Port = VERBINDUNG_GAME_PORT;
uint8_t Verbindung_Lokale_Adresse[4] = {};

namespace {
Internet_Client_Read_Fn client_read_hook = nullptr;
} // namespace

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

void Internet_Client_Read_Hook_Setzen(Internet_Client_Read_Fn fn) { client_read_hook = fn; }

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
