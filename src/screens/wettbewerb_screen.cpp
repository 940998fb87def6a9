/*
 * Forwards each of the three competition views to its opener in tabelle.h.
 */
#include "screens/wettbewerb_screen.h"

#include "screens/tabelle.h"

void Wettbewerb_Screen_1_Oeffnen() { Tabelle_Screen_Tabelle_Oeffnen(); }
void Wettbewerb_Screen_2_Oeffnen() { Tabelle_Screen_Spielplan_Oeffnen(); }
void Wettbewerb_Screen_3_Oeffnen() { Tabelle_Screen_Staerken_Oeffnen(); }
