// What only the tests reach of ereignis: the game itself never calls these.
#pragma once
#include "season/ereignis.h"

// The name of a category as the event file writes it, NULL outside 0..15.
const char* Ereignis_Kategorie_Name(int kategorie);
// The events read from a text in the event file's language (tests and tools); the
// number of events kept.
int Ereignis_Aus_Text(const char* text, int laenge);
int Ereignis_Anzahl();
