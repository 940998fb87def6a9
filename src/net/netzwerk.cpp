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
