// The team strength statistics screen.
#pragma once

// Opens the screen (main icon 1760) unless it is on the screen already.
void Statistik_Screen_Oeffnen();
