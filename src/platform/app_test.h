// What only the tests reach of app: the game itself never calls these.
#pragma once
#include "platform/app.h"

int App_Exit_Code();
