// What only the tests reach of manager: the game itself never calls these.
#pragma once
#include "club/manager.h"

// Forgets every manager's icon state.
void Manager_Icon_Status_Loeschen();

int Manager_Icon_Welcher_Togglebutton_Ist_An(int team, int n, const int* icons);
int Manager_Icon_Buttons_In_Bitfeld(int team, int verteilen, int n, const int* icons);
