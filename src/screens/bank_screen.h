// The loans screen.
#pragma once

// Opens the screen (main icon 2499) unless it is on the screen already.
void Bank_Screen_Oeffnen();
