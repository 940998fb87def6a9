// The substitution window of a shown match.
#pragma once
#include "matchview/matchview.h"

