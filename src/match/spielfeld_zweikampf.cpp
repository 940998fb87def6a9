#include "match/spielfeld_zweikampf.h"

// Until the duels are played, nobody meets the ball or another player.
void Spielfeld_Zweikaempfe(Spielfeld_Daten*) {}

namespace {
float ball_alt[2];
}

void Spielfeld_Zweikampf_Ball_Merken(float x, float y)
{
    ball_alt[0] = x;
    ball_alt[1] = y;
}
