#include "screens/tabelle.h"

// No competitions are set up yet, so the list stays empty.
int Tabelle_Screen_Wettbewerbe_Sammeln(int*, int) { return 0; }
