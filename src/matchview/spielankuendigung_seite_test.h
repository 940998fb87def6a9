// Test seams of the full-screen announcement pages.
#pragma once
#include "matchview/spielankuendigung_seite.h"

// Fills the rows of a page (0 table, 1 results) in place of the competitions; the count.
using Spielankuendigung_Zeilen_Fn = int (*)(int seite, Spielankuendigung_Ergebnisse* e,
                                            Spielankuendigung_Tabellenzeilen* t);
void Spielankuendigung_Seite_Zeilen_Hook_Setzen(Spielankuendigung_Zeilen_Fn fn);
// Receives every line printed on a page (font, x, y, the composed markup text).
using Spielankuendigung_Seite_Text_Fn = void (*)(int font, int x, int y, const char* zeile);
void Spielankuendigung_Seite_Text_Hook_Setzen(Spielankuendigung_Seite_Text_Fn fn);

const Spielankuendigung_Blatt* Spielankuendigung_Seite_Blatt();

// The game itself does not call these; only the tests do.
// Whether the result or table page is on the screen.
int Spielankuendigung_Tabellenseite_Offen();
