// The formation screen.
#pragma once
#include "screens/screens.h"

