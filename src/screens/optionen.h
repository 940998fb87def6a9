// The options screen.
#pragma once
#include "screens/screens.h"

