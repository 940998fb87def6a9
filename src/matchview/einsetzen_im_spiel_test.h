// Test seams of the in-match substitution and tactics windows.
// Only tests and the module's own folder include this header.
#pragma once

// Both windows' state as at the start of the game: no club chosen, no row selected, no
// message, no drag, no click remembered.
void Einsetzen_Im_Spiel_Zuruecksetzen();
void Taktik_Im_Spiel_Zuruecksetzen();
