// The announcements before and around a match and the live table and results windows.
#pragma once
#include "matchview/matchview.h"

