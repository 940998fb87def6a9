// The sponsors screen.
#pragma once

// Opens the screen (main icon 1734) unless it is on the screen already.
void Werbung_Screen_Oeffnen();
