#include "match/spieltag.h"

#include "club/spieler.h"
#include "club/team.h"

void Spieltag_Server_Team_Bereit(int team) { Team_Wert(TEAM_FLAGS, team, TEAM_FLAG_BEREIT, OR_FLAG); }

// Until the season draws up its fixtures, a club's next match is at home against the
// next ordinary club of its country in the clubs file.
int Spieltag_Get_Gegner(int team, int* seite, int* wichtigkeit, int* slot, int* wettbewerb)
{
    if (seite) *seite = -1;
    if (wichtigkeit) *wichtigkeit = 0;
    if (slot) *slot = -1;
    if (wettbewerb) *wettbewerb = -1;
    const int n = Team_Globale.anzahl_vereinsteams;
    if (!Team_Fix_Array || team < 0 || team >= n) return -1;
    const int nation = Team_Fix_Array[team].nation;
    for (int k = 1; k < n; ++k) {
        const int t = (team + k) % n;
        if (t == Team_Globale.transfermarkt_team || Team_Fix_Array[t].nation != nation || !Team_Ist_Normal(t, 0x40))
            continue;
        if (seite) *seite = 0;
        return t;
    }
    return -1;
}

// No match table is drawn up yet, so nobody plays today.
int Spieltag_Spielt_Heute(int) { return 0; }

// A client has nothing to announce until the network game exists.
void Spieltag_Client_Bereit_Melden() {}
