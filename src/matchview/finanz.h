// The match finances screen.
#pragma once

// Opens the screen (main icon 1731) unless it is on the screen already.
void Finanz_Screen_Oeffnen();
