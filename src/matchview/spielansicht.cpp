#include "matchview/spielansicht.h"

// Until the view draws, it has no resources and nothing to draw: the shown matches
// run as if nobody watched them.

int Spielansicht_Prozedur(Spielfeld_Daten**, int, Spielfeld_Steuerung*, int) { return 0; }
Spielfeld_Daten* Spielansicht_Get_Haupt_Spiel() { return nullptr; }
int Spielansicht_Resourcen_Laden() { return 0; }
void Spielansicht_Resourcen_Freigeben() {}
void Spielansicht_Tickertext_Setzen(Spielfeld_Daten*, const char*) {}
void Spielansicht_Zuschauer_Sound(int, int, int, int, int) {}
void Spielansicht_Zuschauer_Reaktion(int, int) {}
void Spielansicht_Spiel_Ersetzen(Spielfeld_Daten*, Spielfeld_Daten*) {}
