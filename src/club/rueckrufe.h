// What the club tells the floors above it: a swap changed the active club's squad (the
// training screen shows it). The loop registers these operations with its first pass,
// beside the season's, and whenever it is put back as at the program's start; what is
// not registered is not done.
#pragma once

struct Club_Rueckrufe {
    // Players moved into or out of the active human club.
    void (*kader_geaendert)() = nullptr;
};
void Club_Rueckrufe_Setzen(const Club_Rueckrufe& rueckrufe);

// The registered operations as the club's modules call them.
void Club_Kader_Geaendert();
