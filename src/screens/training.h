// The training screen.
#pragma once
#include "screens/screens.h"

