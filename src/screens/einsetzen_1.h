// The line-up screen.
#pragma once

// Opens the screen (main icon 2401) unless it is on the screen already.
void E1_Screen_Oeffnen();
// Switches a club to automatic line-ups (the developer's autopilot).
void E1_Screen_Team_Automatisch_Aufstellen(int team);
