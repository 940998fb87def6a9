// Ranking records for tests of the modules that read them: the rankings are set up for
// the team table and one club's record gets the values asked for.
#pragma once
#include "season/rangliste.h"

// The club's total (0: no rank yet), its place in the total ranking and the points of
// the oldest of its last ten matches (0: fewer than ten); the record, NULL without one.
inline Rangliste_Eintrag* rangliste_setzen(int team, int gesamt, int platz, int zehnter = 0)
{
    Rangliste_Init_Falls_Noetig();
    Rangliste_Eintrag* e = nullptr;
    if (!Rangliste_Get_Team(team, &e)) return nullptr;
    e->gesamt_stand = e->gesamt = gesamt;
    e->platz_gesamt = platz;
    e->punkte[RANGLISTE_SPIELE - 1] = zehnter;
    return e;
}
