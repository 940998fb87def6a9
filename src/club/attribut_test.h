// What only the tests reach of attribut: the game itself never calls these.
#pragma once
#include "club/attribut.h"

int Attribute_Trainierbare_Aus(int spieler, const Attribut_Regeln& regeln, const Attribut_Masken& masken, int* feld,
                               int groesse);
