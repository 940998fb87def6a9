// Test seams of the announcement queue.
#pragma once
#include "matchview/spielankuendigung.h"

// Builds the panel of a kind 0..4 in place of the real builders (NULL: none).
using Spielankuendigung_Tafel_Fn = Rastport* (*)(int art);
void Spielankuendigung_Tafel_Hook_Setzen(Spielankuendigung_Tafel_Fn fn);
// Receives what a server would send a client as news.
using Spielankuendigung_Senden_Fn = void (*)(const Spielankuendigung* e, int team);
void Spielankuendigung_Senden_Hook_Setzen(Spielankuendigung_Senden_Fn fn);
// Receives every line printed into a panel (font, x, y, the composed markup text).
using Spielankuendigung_Text_Fn = void (*)(int font, int x, int y, const char* zeile);
void Spielankuendigung_Text_Hook_Setzen(Spielankuendigung_Text_Fn fn);
// Receives every line printed into the live results and table windows.
void Spielankuendigung_Livefenster_Text_Hook_Setzen(Spielankuendigung_Text_Fn fn);

const Spielankuendigung* Spielankuendigung_Puffer();
// Empties the queue, the current record and the running announcement (a new game).
void Spielankuendigung_Zuruecksetzen();
