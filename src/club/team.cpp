#include "club/team.h"

#include "platform/msg.h"

Team_Globale_Struct Team_Globale;

int Team_Hat_Manager(int team)
{
    if (Team_Globale.anzahl_teams < 0) {
        Msg_Debug("Team_Hat_Manager: NULL-Pointer!");
        return 0;
    }
    if (team < 0 || team >= Team_Globale.anzahl_teams) {
        Msg_Debug("Team_Hat_Manager: falsche teamnr!");
        return 0;
    }
    // No manager records exist until the team arrays are built.
    return 0;
}

int Team_Will_Nachricht(int) { return 1; }
