// The sponsors screen.
#pragma once
#include "screens/screens.h"

