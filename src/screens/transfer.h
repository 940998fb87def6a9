// The transfer market.
#pragma once

// Opens the screen (main icon 3310) unless it is on the screen already.
void Transfer_Screen_Oeffnen();

// The net proceeds of selling the player today: his market value less the sale
// deduction, moved by -5..5 percent per player and day; 0 without strength stars.
int Transfer_Screen_Verkaufserloes(int spieler);
