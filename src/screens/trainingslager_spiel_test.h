// What only the tests reach of trainingslager_spiel: the game itself never calls these.
#pragma once
#include "screens/trainingslager_spiel.h"

const Trainingslager_Meldung* Trainingslager_Spiel_Meldung(int slot);
