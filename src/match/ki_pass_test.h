// Test seam of the pass: with it off, every receiver's lane is counted, for the test that
// holds the turning down of hopeless receivers to the full count. Only tests and the
// module itself include this header.
#pragma once
#include "match/ki_pass.h"

void KI_Pass_Schranke_Setzen(int an);
