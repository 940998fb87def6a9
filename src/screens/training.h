// The training screen.
#pragma once

// Refreshes the training screen when it is open.
void Spieler_Training_Screen_Aktualisieren();
