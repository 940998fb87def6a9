// The transfer market.
#pragma once

// Opens the screen (main icon 3310) unless it is on the screen already.
void Transfer_Screen_Oeffnen();
