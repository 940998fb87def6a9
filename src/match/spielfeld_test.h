// Test seams of the match record: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once

// Whether a match nobody watches is still set up whole (1): its players' strengths worked
// out, the first duel pass fought and both sides placed at its kick-offs, as for a watched
// match; 0 (the game's way) leaves that out. Tests play both and compare what they draw.
void Spielfeld_Unbeobachtet_Ganz(int an);

// The live-table buffer of the shown match (26508 bytes), NULL while the module is down.
uint8_t* Spielfeld_Get_Tabellenpuffer();
int Spielfeld_Anzeige_Anzahl();
// The show list as the match view gets it: count, and entry i (NULL outside it).
Spielfeld_Daten* Spielfeld_Anzeige_Eintrag(int i);

// The game itself does not call these; only the tests do.
// A player's zone record from his grid place and the team's push-up tactic (both steps
// of match.h in one): 1, or 0 without a record.
int Spielfeld_Spieler_Zone_Berechnen(int team, int16_t* zone, int spalte, int zeile);
