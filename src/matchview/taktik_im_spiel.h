// The tactics window of a shown match.
#pragma once

// Opens the window (icon 2614); when it is open, switches the match bar's tactics
// button off instead.
void Taktik_Im_Spiel_Oeffnen();
// Closes it and switches the button off.
void Taktik_Im_Spiel_Schliessen();
