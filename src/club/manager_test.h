// What only the tests reach of manager: the game itself never calls these.
#pragma once
#include "club/manager.h"

// Forgets every manager's icon state.
void Manager_Icon_Status_Loeschen();

int Manager_Icon_Welcher_Togglebutton_Ist_An(int team, int n, const int* icons);
int Manager_Icon_Buttons_In_Bitfeld(int team, int verteilen, int n, const int* icons);

// The game itself does not call these; only the tests do.
int Manager_Internet_Client_Read_And_Write_Icon_Status(int senden);
int Manager_Internet_Client_Init_Daten();
