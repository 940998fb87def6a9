#include "season/wettbewerb.h"

// No competitions are set up yet: no team plays in one, and no country has a league.
int Wettbewerb_Von_Team(int, int) { return -1; }
int Wettbewerb_Get_Teams(int, int*) { return -1; }
int Wettbewerb_Wettbewerbe_Von_Land(int, int*, int) { return 0; }
