/*
 * Keeps the registered callbacks and calls one only if it is set.
 */
#include "club/rueckrufe.h"

namespace {

Club_Rueckrufe oben;

} // namespace

void Club_Rueckrufe_Setzen(const Club_Rueckrufe& rueckrufe) { oben = rueckrufe; }

void Club_Kader_Geaendert()
{
    if (oben.kader_geaendert) oben.kader_geaendert();
}
