// The training camp selection.
#pragma once

// Opens the screen (main icon 3537) unless it is on the screen already.
void Trainingslager_Screen_Oeffnen();
