// The tactics screen.
#pragma once
#include "screens/screens.h"

