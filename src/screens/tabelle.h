// The league tables screen: what the computer transfers ask of it.
#pragma once
#include "screens/screens.h"

