// Test seams of the network lock-step.
#pragma once
#include "match/netzspiel.h"

// What the lock-step met since the last reset: checksum mismatches the server found,
// resyncs the client asked for and records it fetched anew, signals dropped as bad.
struct Spielfeld_Netz_Zaehler {
    int pruefsummen_fehler = 0;
    int neu_angefordert = 0;
    int neu_geholt = 0;
    int verworfen = 0;
};
Spielfeld_Netz_Zaehler Spielfeld_Netz_Zaehler_Lesen();
void Spielfeld_Netz_Zaehler_Loeschen();
// Whether the client has asked for its record anew.
int Spielfeld_Netz_Neu_Angefordert();
