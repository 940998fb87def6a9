// What only the tests reach of meldung: the game itself never calls these.
#pragma once
#include "menu/meldung.h"

const char* Menue_Meldung_Text();
// What the dialog shows now, for the screens' tests and the scripted runs.
const char* Menue_Meldung_Titel(int button);
