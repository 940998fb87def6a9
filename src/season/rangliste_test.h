// Test seams of the rangliste module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "season/rangliste.h"

// Tests stand in for the rankings; nullptr restores them.
using Rangliste_Get_Team_Fn = int (*)(int team, Rangliste_Daten* daten);
void Rangliste_Hook_Setzen(Rangliste_Get_Team_Fn fn, int anzahl);
