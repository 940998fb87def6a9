#include "menu/meldung.h"

int Menue_Meldung_Anzeigen(int, int, const char*, const char*, const char*) { return 0; }
