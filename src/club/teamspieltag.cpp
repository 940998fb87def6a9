#include "club/teamspieltag.h"

// Computer clubs do not trade yet, and without competitions there are no averages.
void Team_Simuliere_Agieren() {}
