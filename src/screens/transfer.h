// The transfer market.
#pragma once
#include "screens/screens.h"

