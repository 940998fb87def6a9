// The announcements before and around a match and the live table and results windows.
#pragma once
#include "matchview/matchview.h"

// One step of the announcement sequence: 0 finished or nothing to show, 1 running, 2 a
// panel waits for a click.
int Spielankuendigung_Ablauf(unsigned jetzt_ms);
// True when no announcement is queued.
int Spielankuendigung_Buffer_Leer();
// True while a result page of the sequence is on screen.
int Spielankuendigung_Ergebnisfenster_Offen();
// Queues the current announcement with its kind and value; false when it cannot.
int Spielankuendigung_In_Buffer(int art, int wert);
