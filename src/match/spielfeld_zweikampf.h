// Ball contact, possession and challenges, once per live frame.
#pragma once
#include "match/spielfeld_daten.h"

void Spielfeld_Zweikaempfe(Spielfeld_Daten* d);
