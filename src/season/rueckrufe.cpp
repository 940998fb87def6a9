/*
 * Keeps one static set of callbacks; each notice runs its callback synchronously, inside the
 * caller.
 */
#include "season/rueckrufe.h"

namespace {

Saison_Rueckrufe oben;

} // namespace

// Replaces the whole set, so a member left null drops its earlier callback.
void Saison_Rueckrufe_Setzen(const Saison_Rueckrufe& rueckrufe) { oben = rueckrufe; }

void Saison_Rangliste_Berechnet()
{
    if (oben.rangliste_berechnet) oben.rangliste_berechnet();
}

void Saison_Sieger_Ankuendigen(int wettbewerb, int sieger, int zweiter, int modus)
{
    if (oben.sieger) oben.sieger(wettbewerb, sieger, zweiter, modus);
}

void Saison_News_Angekommen()
{
    if (oben.news_angekommen) oben.news_angekommen();
}
