// The pitch of a running match: zones, pause and fast play.
#pragma once
#include "match/match.h"
#include <cstdint>

