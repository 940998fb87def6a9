#include "matchview/ankuendigung.h"

// The presentation is not composed yet: the announcement before a match builds no
// picture and is passed over, and there is nothing to animate or free.
Rastport* Ankuendigung_Darstellen(int, int) { return nullptr; }
void Ankuendigung_Animieren(Rastport*) {}
void Ankuendigung_Zuruecksetzen() {}
