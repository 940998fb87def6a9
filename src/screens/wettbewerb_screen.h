// The competition overview in its three views.
#pragma once
#include "screens/screens.h"
// First view.
// Opens the screen (main icon 815) unless it is on the screen already.
void Wettbewerb_Screen_1_Oeffnen();
// Second view.
// Opens the screen (main icon 837) unless it is on the screen already.
void Wettbewerb_Screen_2_Oeffnen();
// Third view.
// Opens the screen (main icon 849) unless it is on the screen already.
void Wettbewerb_Screen_3_Oeffnen();
