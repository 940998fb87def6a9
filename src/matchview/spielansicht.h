// The match view: one to four viewports of the shown matches, drawn from above. What
// the engine calls of it is declared in the folder's face.
#pragma once
#include "matchview/matchview.h"
