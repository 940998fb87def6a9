// Team records: the module's global values and the accessors other modules use.
#pragma once
#include <cstdint>

struct Team_Globale_Struct {
    int32_t anzahl_teams = -1;        // team slots; -1 while no arrays exist
    int32_t anzahl_vereinsteams = -1; // slots that came from the clubs file or the server
    int32_t transfermarkt_team = -1;  // the transfer-market pseudo-team
    int32_t aktives_team = -1;        // the club of the manager whose turn it is
};
extern Team_Globale_Struct Team_Globale;

// True when the team has a human manager.
int Team_Hat_Manager(int team);
// Whether a team wants messages; every team does.
int Team_Will_Nachricht(int team);
