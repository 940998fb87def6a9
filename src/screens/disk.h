// The save and load panels.
#pragma once
#include "screens/screens.h"

