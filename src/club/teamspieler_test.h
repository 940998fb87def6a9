// What only the tests reach of teamspieler: the game itself never calls these.
#pragma once
#include "club/teamspieler.h"

// Where the player texts come from: a section of 200 screen texts (NULL: only the "*N" keys).
void Spieler_Texte_Quelle_Setzen(const char* const* section);
