// The options screen.
#pragma once

// Opens the screen (main icon 1746) unless it is on the screen already.
void Optionen_Screen_Oeffnen();
