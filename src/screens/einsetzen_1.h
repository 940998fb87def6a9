// The line-up screen.
#pragma once
#include "screens/screens.h"

