// The stadium screen.
#pragma once

// Opens the screen (main icon 1720) unless it is on the screen already.
void Stadion_Screen_Oeffnen();
