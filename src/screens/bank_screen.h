// The loans screen.
#pragma once
#include "screens/screens.h"

