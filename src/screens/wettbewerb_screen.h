// The competition overview in its three views.
#pragma once
#include "screens/screens.h"

