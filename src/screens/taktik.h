// The tactics screen.
#pragma once

// Opens the screen (main icon 2505) unless it is on the screen already.
void Taktik_Screen_Oeffnen();
