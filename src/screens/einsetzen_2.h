// The formation screen.
#pragma once

// Opens the screen (main icon 2438) unless it is on the screen already.
void E2_Screen_Oeffnen();
