// What only the tests reach of team: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "club/team.h"

int Team_Get_Laenderteams(int* liste);
int Team_Get_Nationalteams(int* liste, int nur_national);
int Team_Ist_Reines_Landteam(int team);
