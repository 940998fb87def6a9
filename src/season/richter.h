// The judge of pending offers. Its offer record is part of the season's face.
#pragma once
#include "season/season.h"

// One run of the judge: expired questions are dropped, answered ones carried out.
void Richter_Pruefe_Anfragen();
