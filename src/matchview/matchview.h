// The face of the match view towards the lower folders: the windows and screens the
// game shell opens around a shown match.
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
#pragma once
#include <cstdio>

// ---- einsetzen_im_spiel.cpp
// Opens the window for the shown match (closes it when it is open).
void Einsetzen_Im_Spiel_Oeffnen();
// Closes it and switches the match bar's substitution button off.
void Einsetzen_Im_Spiel_Schliessen();
// Chooses the club whose substitutions are shown (a club of a manager playing on this
// computer, else one of the shown match's); -1 asks for the chosen club.
int Einsetzen_Im_Spiel_Team_Waehlen(int team);

// ---- spielankuendigung.cpp
// Forgets for which manager turn the before-menu announcement was shown.
void Spielankuendigung_Vor_Menue_Zuruecksetzen();
// Starts the announcement sequence of a kind when none runs; 1 when it started.
int Spielankuendigung_Starten(int art, int zeitlimit_ms, int nur_wenn_leer);
// Opens the live table window (0) or the live results window (1) of the shown match;
// 1 when it opened.
int Spielankuendigung_Livefenster_Oeffnen(int ergebnisse);
void Spielankuendigung_Livefenster_Schliessen(int ergebnisse);

// ---- taktik_im_spiel.cpp
// Opens the window (icon 2614); when it is open, switches the match bar's tactics
// button off instead.
void Taktik_Im_Spiel_Oeffnen();
// Closes it and switches the button off.
void Taktik_Im_Spiel_Schliessen();
