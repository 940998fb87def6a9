// The stadium's sounds while a match is shown: the effects of ball, keeper, whistle and
// injuries, panned to where they happen, and the crowd from one of the crowd sets
// (background, chants, clapping, whistles, reactions and the goal roar). What the
// engine calls is declared in the folder's face.
#pragma once

constexpr int STADION_SAMPLES = 35;
constexpr int STADION_EFFEKTE = 17; // samples 0..16; the crowd's are 17..34
constexpr int ZUSCHAUER_SITUATIONEN = 9;
constexpr int ZUSCHAUER_SETS = 3;

// Loads the effect samples; 1.
int Spielansicht_Effekte_Laden();
void Spielansicht_Effekte_Freigeben();
// Loads the crowd samples of set 0..2 (another number counts as 0) and starts its
// background loop; a set that is current stays as it is.
void Spielansicht_Zuschauer_Set_Laden(int set);
void Spielansicht_Zuschauer_Set_Freigeben();
// The current crowd set, -1 none.
int Spielansicht_Zuschauer_Set();
// The pan of an effect at x for a centre c: full left at 0, full right at 2c.
int Spielansicht_Effekt_Pan(int x, int mitte_x);
