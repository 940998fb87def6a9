// Lock-step of a shown match in network play.
#pragma once
#include "match/match.h"

