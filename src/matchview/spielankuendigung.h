// The announcements before and around a match and the live table and results windows.
#pragma once

// Forgets for which manager turn the before-menu announcement was shown.
void Spielankuendigung_Vor_Menue_Zuruecksetzen();
// Starts the announcement sequence of a kind when none runs; 1 when it started.
int Spielankuendigung_Starten(int art, int zeitlimit_ms, int nur_wenn_leer);
// Opens the live table window (0) or the live results window (1) of the shown match;
// 1 when it opened.
int Spielankuendigung_Livefenster_Oeffnen(int ergebnisse);
void Spielankuendigung_Livefenster_Schliessen(int ergebnisse);
// One step of the announcement sequence: 0 finished or nothing to show, 1 running, 2 a
// panel waits for a click.
int Spielankuendigung_Ablauf(unsigned jetzt_ms);
// True when no announcement is queued.
int Spielankuendigung_Buffer_Leer();
// True while a result page of the sequence is on screen.
int Spielankuendigung_Ergebnisfenster_Offen();
// Queues the current announcement with its kind and value; false when it cannot.
int Spielankuendigung_In_Buffer(int art, int wert);
