// The data editor of clubs, players and league assignments.
#pragma once
#include "screens/screens.h"
