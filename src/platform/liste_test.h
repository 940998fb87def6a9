// What only the tests reach of liste: the game itself never calls these.
#pragma once
#include "platform/liste.h"

void Liste_Ungeloescht_Muster(int muster);
