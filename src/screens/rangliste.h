// The rankings screen.
#pragma once

// Opens the screen (main icon 1742) unless it is on the screen already.
void Rangliste_Screen_Oeffnen();
