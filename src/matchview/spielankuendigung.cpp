#include "matchview/spielankuendigung.h"

// No announcements are authored yet and no match is shown, so nothing starts and no
// live window opens; the before-menu announcement has nothing to remember.
void Spielankuendigung_Vor_Menue_Zuruecksetzen() {}
int Spielankuendigung_Starten(int, int, int) { return 0; }
int Spielankuendigung_Livefenster_Oeffnen(int) { return 0; }
void Spielankuendigung_Livefenster_Schliessen(int) {}
void Spielankuendigung_Livefenster_Aktualisieren() {}
// The queue stays empty until its panels are authored: nothing to play, nothing queued.
int Spielankuendigung_Ablauf(unsigned) { return 0; }
int Spielankuendigung_Buffer_Leer() { return 1; }
int Spielankuendigung_Ergebnisfenster_Offen() { return 0; }
int Spielankuendigung_In_Buffer(int, int) { return 0; }
// Without a queue an announcement from the server is dropped.
int Spielankuendigung_Aus_News_Uebernehmen(const void*, int) { return 0; }
// An empty queue has nothing to keep: its block in the save game is empty.
int Spielankuendigung_Speichern(FILE*) { return 1; }
int Spielankuendigung_Laden(FILE*) { return 1; }
// Nothing is queued, so there is no current announcement to fill.
void Spielankuendigung_Daten_Setzen(int, int, int, int, int, int, const void*) {}
