// The match day: kick-off, results, morale.
#pragma once

// The team's network user is ready for today's matches (team flag 0x800).
void Spieltag_Server_Team_Bereit(int team);
