#include "screens/attribut_popup.h"

// The pop-up arrives with the player development screens; until then it is never open.
int Attribut_Popup_Schliessen() { return 0; }
