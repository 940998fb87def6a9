// The substitution window of a shown match.
#pragma once

// Opens the window for the shown match (closes it when it is open).
void Einsetzen_Im_Spiel_Oeffnen();
// Closes it and switches the match bar's substitution button off.
void Einsetzen_Im_Spiel_Schliessen();
// The team whose substitutions are shown, -1 the active one.
void Einsetzen_Im_Spiel_Team_Waehlen(int team);
