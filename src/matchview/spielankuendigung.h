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
