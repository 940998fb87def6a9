#include "net/netzwerk.h"
#include "net/netzwerk_test.h"

#include <cstring>

Internet_Sitzung_Struct Internet_Sitzung;
Verbindung_Daten* Verbindung_Server = nullptr;
Verbindung_Daten* Verbindung_Listen = nullptr;
char Verbindung_Lokaler_Name[256] = "";
int Verbindung_Lokaler_Port = VERBINDUNG_GAME_PORT;
uint8_t Verbindung_Lokale_Adresse[4] = {};


#include "club/manager.h"
#include "club/spielerdaten.h"
#include "club/teamdaten.h"
#include "platform/msg.h"

int Internet_Client_Send_Data_Back()
{
    if (!Netzwerk_Ist_Client()) return 0;
    const int spieler = Spieler_Internet_Client_Send_Data_Back();
    const int team = Team_Internet_Client_Send_T_Own();
    const int manager = Manager_Internet_Client_Send_Data_Back();
    if (!(spieler && team && manager)) Msg_Debug("Internet_Client_Send_Data_Back: Server hat nicht alles genommen");
    return spieler && team && manager;
}
