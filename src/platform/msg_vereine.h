// A message for a manager goes to a club with a human manager and is shown as that
// club's. The clubs sit on a floor above platform: when it sets its team table up the
// club registers here how the messages ask after them. Without a registration there is no
// club, as before a game is set up: every message then goes to the system's box.
#pragma once

struct Msg_Vereine_Operationen {
    int (*anzahl_teams)() = nullptr;
    int (*aktives_team)() = nullptr;
    void (*aktives_team_setzen)(int team) = nullptr;
    int (*hat_manager)(int team) = nullptr;
    int (*will_nachricht)(int team) = nullptr;
};
void Msg_Vereine_Setzen(const Msg_Vereine_Operationen& operationen);
