// The training screen.
#pragma once

// Refreshes the training screen when it is open.
void Spieler_Training_Screen_Aktualisieren();
// The training screen (main icon 3466) unless it is on the screen already.
void Training_Screen_Oeffnen();
// One round of the computer's attribute training for the team, paid from its account.
void Compi_Training_Team(int team);
// Tests watch the computer's training; nullptr removes the hook.
using Compi_Training_Fn = void (*)(int team);
void Compi_Training_Set_Hook(Compi_Training_Fn fn);
