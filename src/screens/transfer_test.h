// What only the tests reach of transfer: the game itself never calls these.
#pragma once
#include "screens/transfer.h"

// The scout the corner shows (0..3).
int Transfer_Screen_Scout();
