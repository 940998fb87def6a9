// Stadiums of the clubs.
#pragma once

// Seats and terrace places of the team's stadium; true when the team has one.
int Stadion_Get_Platzarten(int team, int* sitze, int* stehplaetze);
// The stadium gets this many seats, no terrace places, and this capacity.
void Stadion_Setze_Sitzplaetze(int team, int sitze);
// The stadium's name field (at most 18 characters), NULL when the team has no stadium.
char* Stadion_Get_Name(int team);
