// The attribute pop-up of the line-up screen (icon 3509).
#pragma once
#include "screens/screens.h"

