// The face of the menu framework towards platform and graphics: the message dialog
// and the picture cache.
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
// The screen texts are a table the platform's message box reads whole, so their
// header comes with the face.
#pragma once
#include "menu/texte.h"

struct Rastport;
struct Screen_Icon;

// ---- meldung.cpp
// Called with the dialog's own copies of the two integer arrays.
using Menue_Meldung_Fn = void (*)(int* werte1, int* werte2);
// Mode 2 shows two buttons, any other mode one (the second). NULL texts and callbacks
// are allowed; counts above 50 copy 50 integers.
void Menue_Meldung_Anzeigen(int modus, int team, const char* text, const char* titel1, const char* titel2,
                            Menue_Meldung_Fn callback1, Menue_Meldung_Fn callback2, int anzahl1, const int* werte1,
                            int anzahl2, const int* werte2);

// ---- menue_bildcache.cpp
// The picture, loaded on first use; NULL for a bad number, a full cache or a picture
// that could not be loaded (remembered, so it is not tried again). The icon matters
// only with flag 0x2000: then its name names the picture.
Rastport* Menue_Get_Slave_Rastport(int nummer, Screen_Icon* icon);
