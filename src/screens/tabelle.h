// The league-table screen.
#pragma once

// Fills the list with the competitions of the competition list; their count.
int Tabelle_Screen_Wettbewerbe_Sammeln(int* liste, int modus);
