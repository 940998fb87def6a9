// The face of the club records towards platform, graphics and menu: the player and
// team records with their accessors and field codes, the money queries and texts,
// the manager's screen state, the client refresh of the records, and the team
// strength queries.
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
// The player and team records are read whole through their accessors, so their
// headers come with the face.
#pragma once
#include "club/spieler.h"
#include "club/team.h"
#include <cstdint>

// ---- bank.cpp
// Account balance (with the credit line when asked) and what the money display shows.
int Bank_Get_Kontostand(int team, uint8_t mit_kreditlinie, int waehrung);
int Bank_Get_Kontostand_Anzeige(int team, uint8_t mit_kreditlinie, int waehrung);
// The display's count jumps to the balance at once (the shell under a dialog).
void Bank_Kontostand_Anzeige_Angleichen(int team);
char* Bank_Geld_Zu_Text(float betrag, int team, int waehrung);

// ---- manager.cpp
constexpr int MANAGER_LETZTES_MENUE = 307;
// The button state (toggles, scrollbar positions) a manager leaves on a screen icon,
// per team and icon number 0..4201.
int Manager_Icon_Button_Lesen(int team, int icon);
void Manager_Icon_Button_An_Aus(int team, int icon, int status);

// ---- spielerdaten.cpp
void Spieler_Internet_Client_Refresh();

// ---- teamdaten.cpp
void Team_Internet_Client_Refresh();
// On a client, at the end of its turn: its own players, its team record and its
// manager's blocks go back to the server.
int Internet_Client_Send_Data_Back();

// ---- teamspieler.cpp
int Teamspieler_Ins_Array(int team, int* feld, int limit, int filter);

// ---- teamwertung.cpp
int Team_Get_Staerke(int team, int filter);
int Team_Get_Attribut_Anzahl(int team, int filter);
char* Team_Halbsterne_Text(int n);
