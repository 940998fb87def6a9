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

// ---- finanz.cpp
// Opens the screen (main icon 1731) unless it is on the screen already.
void Finanz_Screen_Oeffnen();

// ---- spielansicht.cpp
struct Spielfeld_Daten;
struct Spielfeld_Steuerung;
// One pass of the view over the listed matches (1 to 4); true when it drew.
int Spielansicht_Prozedur(Spielfeld_Daten** spiele, int anzahl, Spielfeld_Steuerung* steuerung, int flag);
// The match of the main viewport, NULL when none.
Spielfeld_Daten* Spielansicht_Get_Haupt_Spiel();
// The view's sprites and sounds; true when loaded.
int Spielansicht_Resourcen_Laden();
void Spielansicht_Resourcen_Freigeben();
// The ticker text of every viewport that shows the match.
void Spielansicht_Tickertext_Setzen(Spielfeld_Daten* spiel, const char* text);
// A crowd sound of the loaded crowd set: situation 0..8, held or not, volume (320),
// level 0..4, variant 0..5 or -1 for any.
void Spielansicht_Zuschauer_Sound(int situation, int halten, int lautstaerke, int stufe, int variante);
// A match effect sound 0..34 panned by where it happens: x = 0 full left, x = mitte_x
// the middle, x = 2 mitte_x full right (9 a corner's run-up, 10 a set piece taken).
void Spielansicht_Effekt_Sound(int index, int x, int mitte_x);
// The crowd's pair of sounds for a reaction of kind 0..4 at level 0..4.
void Spielansicht_Zuschauer_Reaktion(int art, int stufe);
// A client fetched its match record anew: the viewports that showed the old one take it.
void Spielansicht_Spiel_Ersetzen(Spielfeld_Daten* alt, Spielfeld_Daten* neu);

// ---- spielankuendigung.cpp
// Forgets for which manager turn the before-menu announcement was shown.
void Spielankuendigung_Vor_Menue_Zuruecksetzen();
// Starts the announcement sequence of a kind when none runs; 1 when it started.
int Spielankuendigung_Starten(int art, int zeitlimit_ms, int nur_wenn_leer);
// Opens the live table window (0) or the live results window (1) of the shown match;
// 1 when it opened.
int Spielankuendigung_Livefenster_Oeffnen(int ergebnisse);
void Spielankuendigung_Livefenster_Schliessen(int ergebnisse);
// Marks both live windows for redrawing after a match event.
void Spielankuendigung_Livefenster_Aktualisieren();
// Queues the current announcement with its kind and value; false when it cannot.
int Spielankuendigung_In_Buffer(int art, int wert);
// Fills the current announcement: competition, the two teams, round, index and leg of
// the match, and the result payload of 292 bytes (or none).
void Spielankuendigung_Daten_Setzen(int wettbewerb, int team_1, int team_2, int runde, int index, int durchgang,
                                    const void* daten);

// ---- taktik_im_spiel.cpp
// Opens the window (icon 2614); when it is open, switches the match bar's tactics
// button off instead.
void Taktik_Im_Spiel_Oeffnen();
// Closes it and switches the button off.
void Taktik_Im_Spiel_Schliessen();
