// The attribute pop-up of the line-up screen (icon 3509).
#pragma once

// Closes the pop-up when it is open and clears the line-up screen's selections; true when it was open.
int Attribut_Popup_Schliessen();
