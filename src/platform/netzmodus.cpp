#include "platform/netzmodus.h"

int Netzwerk_Modus = 0;

void Netzwerk_Modus_Setzen(Netzmodus modus) { Netzwerk_Modus = static_cast<int>(modus); }
