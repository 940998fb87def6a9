#include "match/spieltag.h"

#include "club/spieler.h"
#include "club/team.h"

void Spieltag_Server_Team_Bereit(int team) { Team_Wert(7, team, TEAM_FLAG_BEREIT, OR_FLAG); }
