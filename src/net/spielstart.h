// The start of a network game: whether the game has started.
#pragma once

// The game-started flag, saved as one byte with the teams.
int Spielstart_Ist_Spiel_Gestartet();
void Spielstart_Set_Spiel_Gestartet(int gestartet);
