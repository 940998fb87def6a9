// What only the tests reach of ki_routinen: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "match/ki_routinen.h"

// The whole-centimetre distance of entry e to the goal the side in possession attacks.
int KI_Abstand_Zum_Tor(const Spielfeld_Daten* d, int e);

// atan(b / a) in hundredths, truncated; 156 when a is 0.
int KI_Winkel(int a, int b);
