// The stadium's sounds while a match is shown: the effects of ball, keeper, whistle and
// injuries, panned to where they happen, and the crowd from one of the crowd sets
// (background, chants, clapping, whistles, reactions and the goal roar). The engine
// writes down what it wants heard; the view plays it with these (spielansicht_meldung).
// The kinds of sound are those the match reports (match/spielfeld_meldung.h): a crowd
// situation is its number in a crowd set, an effect is the sample of its number.
#pragma once
#include "match/spielfeld_meldung.h"

constexpr int STADION_SAMPLES = 35;
// Samples 0..16 are the effects; the crowd's are 17..34.
constexpr int STADION_EFFEKTE = static_cast<int>(Spielfeld_Effekt::BUTTON) + 1;
constexpr int ZUSCHAUER_SETS = 3;
// The variant that leaves the choice to the view.
constexpr int ZUSCHAUER_BELIEBIG = -1;

constexpr int zuschauer_situation(Zuschauer_Situation s) { return static_cast<int>(s); }
constexpr int stadion_probe(Spielfeld_Effekt e) { return static_cast<int>(e); }

// Loads the effect samples; 1.
int Spielansicht_Effekte_Laden();
void Spielansicht_Effekte_Freigeben();
// Loads the crowd samples of set 0..2 (another number counts as 0) and starts its
// background loop; a set that is current stays as it is.
void Spielansicht_Zuschauer_Set_Laden(int set);
void Spielansicht_Zuschauer_Set_Freigeben();
// The pan of an effect at x for a centre c: full left at 0, full right at 2c.
int Spielansicht_Effekt_Pan(int x, int mitte_x);

// Whether a sound match d reports now is heard: only from a shown match, in the first
// frame after the main viewport showed it (it sets `sound_erlaubt`, and the frames are
// counted from its drawing).
bool Spielansicht_Hoerbar(const Spielfeld_Daten* d);

// A crowd sound of the loaded crowd set, held or not, at level 0..4, variant 0..5 or
// ZUSCHAUER_BELIEBIG for any.
void Spielansicht_Zuschauer_Sound(Zuschauer_Situation situation, bool halten, int stufe, int variante);
// A match effect sound panned by where it happens: x = 0 full left, x = mitte_x the
// middle, x = 2 mitte_x full right.
void Spielansicht_Effekt_Sound(Spielfeld_Effekt effekt, int x, int mitte_x);
// The crowd's pair of sounds for a reaction at level 0..4.
void Spielansicht_Zuschauer_Reaktion(Zuschauer_Reaktion art, int stufe);
