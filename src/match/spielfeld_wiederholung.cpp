#include "match/spielfeld_wiederholung.h"

#include "match/spielfeld_intern.h"

#include <cstring>

// No frames are recorded yet, so there is nothing to play back; the ring and the copy
// a replay plays into exist all the same.

namespace {
Spielfeld_Daten kopie;
}

int Spielfeld_Wiederholung_Start(void*) { return 0; }
void Spielfeld_Wiederholung_Stopp(void*) {}
int Spielfeld_Wiederholung_Laeuft() { return 0; }
Spielfeld_Daten* Spielfeld_Wiederholung_Kopie() { return &kopie; }
Spielfeld_Daten* Spielfeld_Wiederholung_Quelle() { return nullptr; }
void Spielfeld_Wiederholung_Aufnehmen(Spielfeld_Daten*) {}
int Spielfeld_Wiederholung_Abspielen(Spielfeld_Daten*, int) { return 0; }

void Spielfeld_Wiederholung_Leeren()
{
    Spielfeld_Wiederholung_Stopp(nullptr);
    if (Spielfeld_Modul.ring) std::memset(Spielfeld_Modul.ring, 0, SPIELFELD_WIEDERHOLUNGSRING);
}
