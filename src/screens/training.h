// The training screen.
#pragma once

// Refreshes the training screen when it is open.
void Spieler_Training_Screen_Aktualisieren();
// The training screen (main icon 3466) unless it is on the screen already.
void Training_Screen_Oeffnen();
