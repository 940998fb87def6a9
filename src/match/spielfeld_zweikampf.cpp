#include "match/spielfeld_zweikampf.h"

// Until the duels are played, nobody meets the ball or another player.
void Spielfeld_Zweikaempfe(Spielfeld_Daten*) {}
