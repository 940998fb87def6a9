#include "screens/spieler_suche.h"

#include "platform/msg.h"

// Until the scouts are built the button only says so in the debug log.
void Spieler_Suche_Screen_Oeffnen(int scout) { Msg_Debug("Spieler_Suche_Screen_Oeffnen(%d)", scout); }
