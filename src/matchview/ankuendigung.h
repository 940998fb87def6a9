// The pre-match presentation of both clubs, shown as the announcement before a match.
#pragma once

struct Rastport;

// Composes the presentation of the two clubs as a new picture; NULL when none.
Rastport* Ankuendigung_Darstellen(int heim, int gast);
// One frame of its sliding name labels over the picture.
void Ankuendigung_Animieren(Rastport* bild);
// Frees what the presentation holds.
void Ankuendigung_Zuruecksetzen();
