// PENDING: stand-ins until the help box lands.
#include "menu/menue_pending.h"
void Hilfe_Text_Ausgabe(const char*, int, int) {}
void Hilfe_Text_Loeschen() {}
