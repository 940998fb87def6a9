// Ball contact, possession and challenges, once per live frame.
#pragma once
#include "match/spielfeld_daten.h"

void Spielfeld_Zweikaempfe(Spielfeld_Daten* d);
// Where the ball was at the start of the frame, before anything moved.
void Spielfeld_Zweikampf_Ball_Merken(float x, float y);
