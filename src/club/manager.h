// Manager records: the human managers of the clubs.
#pragma once

struct Manager_Struktur;

// The difficulty level 0..4 (2 normal).
extern int Spiel_Schwierigkeit;

int Manager_Wert(int code, Manager_Struktur* m, int wert, int modus);
char* Manager_String(int code, Manager_Struktur* m, const char* text, int modus);
void* Manager_Zeiger(int code, Manager_Struktur* m, void* puffer, int modus);
// Gives a team its human manager.
void Manager_Neuer_Mitspieler(int team, const char* name, int kopf);
