// The line-up screen.
#pragma once
#include "screens/screens.h"

// Switches a club to automatic line-ups (the developer's autopilot).
void E1_Screen_Team_Automatisch_Aufstellen(int team);
