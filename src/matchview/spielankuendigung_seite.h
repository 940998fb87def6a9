// The full-screen pages of the announcements: the round's results, the league table
// and a competition's winner.
#pragma once

// Opens page 0 (table), 1 (results) or 2 (winner) and sets the game loop's run state;
// false when no page opened.
int Spielankuendigung_Seite_Oeffnen(int seite);
