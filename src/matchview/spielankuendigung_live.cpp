#include "matchview/matchview.h"

// The live table and results windows over a shown match are not drawn yet: none opens,
// so there is nothing to close or to redraw.
int Spielankuendigung_Livefenster_Oeffnen(int) { return 0; }
void Spielankuendigung_Livefenster_Schliessen(int) {}
void Spielankuendigung_Livefenster_Aktualisieren() {}
