// The talents panel of a player.
#pragma once

// Opens the panel for the player; the mode says where it was opened (0 own club,
// 1 another club, 2 the transfer list, 3 no browsing).
void Spieler_Talente_Screen_Oeffnen(int spieler, int modus);
