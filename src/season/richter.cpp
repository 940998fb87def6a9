#include "season/richter.h"

// No news are kept yet, so no question waits for the judge.
void Richter_Pruefe_Anfragen() {}
