// The game connection as the start screen opens it and what a server says when it does
// not open, and the developer's read test of the connection.
#include "net/sockettools.h"

#include "club/spielerdaten.h"
#include "menu/texte.h"
#include "os/os_socket.h"
#include "platform/msg.h"
#include "transport/socket.h"

Verbindung_Daten* Internet_Verbindung_Oeffnen()
{
    return Verbindung_Spiel_Oeffnen(Verbindung_Lokaler_Port, Spielstart_Ist_Spiel_Gestartet() != 0);
}

const char* Internet_Server_Fehler_Text()
{
    constexpr int VERBINDUNG_FEHLT = 142, PORT_BELEGT = 156;
    if (!Socket_Letzter_Fehler_Adresse_Belegt()) return Screen_Text(TEXT_VOSK_ZUSATZ, VERBINDUNG_FEHLT);
    return Gfx_Text_Drucken(Screen_Texte[TEXT_VOSK_ZUSATZ], PORT_BELEGT, "dd", Verbindung_Lokaler_Port,
                            Os_Socket_Wire_Port(static_cast<uint16_t>(Verbindung_Lokaler_Port)));
}

void Internet_Test_Block_Lesen()
{
    for (int team = 1; team < 50; ++team) {
        Msg_Debug("LESE TEST-BLOCK!");
        Spieler_Internet_Client_Get_Data(SPIELER_NETZ_FIX, -1, team, -1);
    }
}
