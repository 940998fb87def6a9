// The team strength statistics screen.
#pragma once
#include "screens/screens.h"

