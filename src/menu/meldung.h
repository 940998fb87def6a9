// The game's modal message dialog.
#pragma once

int Menue_Meldung_Anzeigen(int modus, int team, const char* text, const char* titel, const char* titel2);
