// The match finances screen.
#pragma once
#include "matchview/matchview.h"

