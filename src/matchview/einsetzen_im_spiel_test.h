// Test seams of the in-match substitution and tactics windows.
// Only tests and the module's own folder include this header.
#pragma once

// The window's state as at the start of the game: no club chosen, no row selected, no
// message, no drag, no click remembered.
void Einsetzen_Im_Spiel_Zuruecksetzen();

int Einsetzen_Im_Spiel_Zeile_Eintrag(int zeile);
// The match entry (0..33) of row 0..16, -1 an empty row.
int Einsetzen_Im_Spiel_Zeile_Gewaehlt(int zeile);
// A left click on a row.
void Einsetzen_Im_Spiel_Zeile_Klicken(int zeile);
// The message shown, and the frames it has stood.
int Einsetzen_Im_Spiel_Meldung();
Screen_Icon* Einsetzen_Im_Spiel_Trikot(int i);
// The shirt icon 0..10 (0 the keeper) and its entry, -1 none.
int Einsetzen_Im_Spiel_Trikot_Eintrag(int i);
// Puts field shirt i (1..10) at the screen point (x, y) of its top-left corner, kept
// inside the small pitch, and makes the point the player's zone.
void Einsetzen_Im_Spiel_Trikot_Setzen(int i, int x, int y);
// A click on the warm-up toggle.
void Einsetzen_Im_Spiel_Aufwaermen_Klicken();
// The window icons, for the view's tests.
Screen_Icon* Einsetzen_Im_Spiel_Icon(int nummer);

// The game itself does not call these; only the tests do.
// Lays the windows, the rows and the shirts out from the match record.
void Einsetzen_Im_Spiel_Aufbauen();
