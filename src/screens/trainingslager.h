// The training camp selection.
#pragma once
#include "screens/screens.h"

