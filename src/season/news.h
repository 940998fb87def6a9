// News and the options store.
#pragma once
#include "season/season.h"

// Tests stand in for the options store; nullptr restores it.
using News_Optionen_Fn = int (*)(int code, int mode, int value);
void News_Optionen_Set_Hook(News_Optionen_Fn fn);

// Tests watch the news that are made; nullptr removes the hook.
using News_Neu_Fn = void (*)(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten,
                             const char* text);
void News_Neu_Set_Hook(News_Neu_Fn fn);

// Tests watch the deletions; nullptr removes the hook.
using News_Loesche_Fn = void (*)(int schluessel, int feld, int wert);
void News_Loesche_Set_Hook(News_Loesche_Fn fn);

// The news store: set up for a new game, freed at the exit.
void News_Init();
void News_Free();
// Shows the club's next unread news; true when the frame was spent on one.
int News_Zeige_Neue(int team);
// The first news of the club whose flags have a bit of the wanted ones and none of the
// excluded ones (0: no condition); -1 when none.
int News_Finde(int team, int maske, int gewollt, int ausgeschlossen);
