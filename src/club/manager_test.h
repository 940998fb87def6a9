// What only the tests reach of manager: the game itself never calls these.
#pragma once
#include "club/manager.h"

// Forgets every manager's icon state.
void Manager_Icon_Status_Loeschen();
