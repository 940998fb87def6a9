// Line-ups and formations.
#pragma once

// The deduction in half stars for a player away from his type's rows.
int Spieler_Get_Positionsabzug(int spieler, int modus);
