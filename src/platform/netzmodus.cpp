#include "platform/netzmodus.h"

int Netzwerk_Modus = 0;
