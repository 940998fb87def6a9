// Test seams of the news module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "season/news.h"
#include "season/optionen_test.h"

// Tests watch the news that are made (before they are stored); nullptr removes the hook.
using News_Neu_Fn = void (*)(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten,
                             const char* text);
void News_Neu_Hook_Setzen(News_Neu_Fn fn);

// Tests watch the deletions by data; nullptr removes the hook.
using News_Loesche_Fn = void (*)(int art, int feld, int wert);
void News_Loesche_Hook_Setzen(News_Loesche_Fn fn);

// A run that starts its news store anew starts its ids anew too, as a new game does: the
// first news made is number 1 again.
void News_Ids_Zuruecksetzen();

int News_Anzahl();

// The game itself does not call these; only the tests do.
// What a news holds. Unreadable: an empty text, -1, a zeroed data block, NULL, 0.
const char* News_Get_Text(int index);
int News_Get_Id(int index);
