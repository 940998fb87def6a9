#include "screens/training.h"

// The training screen does not exist yet, so there is nothing to refresh.
void Spieler_Training_Screen_Aktualisieren() {}
