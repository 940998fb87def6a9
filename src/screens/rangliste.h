// The rankings screen.
#pragma once
#include "screens/screens.h"

