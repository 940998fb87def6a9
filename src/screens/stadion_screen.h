// The stadium screen.
#pragma once
#include "screens/screens.h"

