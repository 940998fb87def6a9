// Manager records: the human managers of the clubs.
#pragma once
#include <cstdio>

struct Manager_Struktur;

// The difficulty level 0..4 (2 normal).
extern int Spiel_Schwierigkeit;

int Manager_Wert(int code, Manager_Struktur* m, int wert, int modus);
char* Manager_String(int code, Manager_Struktur* m, const char* text, int modus);
void* Manager_Zeiger(int code, Manager_Struktur* m, void* puffer, int modus);
// Gives a team its human manager.
void Manager_Neuer_Mitspieler(int team, const char* name, int kopf);

// The state a manager leaves on a screen, per team and icon number 0..4201: the
// button state (toggles, scrollbar positions) and the word data.
void Manager_Icon_Button_An_Aus(int team, int icon, int status);
int Manager_Icon_Button_Lesen(int team, int icon);
void Manager_Icon_Word_Data_Schreiben(int team, int icon, int wert);
int Manager_Icon_Word_Data_Lesen(int team, int icon);
// Forgets every team's icon state.
void Manager_Icon_Status_Loeschen();

// A manager record travels raw inside the team block of the save game.
constexpr int MANAGER_STRUKTUR_GROESSE = 33848;
void Manager_Team_Write_Bin_Block(FILE* stream, const Manager_Struktur* m);
// A new record read raw, NULL when it cannot be allocated or read.
Manager_Struktur* Manager_Team_Read_Bin_Block(FILE* stream);
