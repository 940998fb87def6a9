#include "screens/spieler_talente.h"

#include "platform/msg.h"

// The talents panel arrives with the training screens; until then the button only
// says so in the debug log.
void Spieler_Talente_Screen_Oeffnen(int spieler, int modus)
{
    Msg_Debug("Spieler_Talente_Screen_Oeffnen: Spieler %d, Modus %d", spieler, modus);
}
