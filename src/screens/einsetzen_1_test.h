// What only the tests reach of einsetzen_1: the game itself never calls these.
#pragma once
#include "screens/einsetzen_1.h"

// Entry 0..10 of the preview (the player who would hold that slot), -1 when empty.
int E1_Screen_Preview(int platz);
// True while the marks of the last swap are kept a moment before they are cleared.
bool E1_Screen_Markierung_Verzoegert();
