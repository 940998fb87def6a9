// What only the tests reach of werbung: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "club/werbung.h"

// Requests 1021 and 1023, which nothing sends at present.
int Werbung_Internet_Client_Get_Werbefirmen();
int Werbung_Internet_Client_Schreibe_Werte(int team);
