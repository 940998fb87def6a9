// The computer's training: clubs that no manager runs, and human clubs whose manager
// switched the automatic training on, train their players after each match without
// sessions. A budget is spent on attribute trainings, the attributes being learned
// first, then the players with the most potential; the whole sum is booked once.
#pragma once
#include "screens/screens.h"

constexpr int COMPI_TRAINING_MIN_KONTOSTAND = 100000;  // a managed club below this trains nobody
constexpr int COMPI_TRAINING_MAX_LISTE = 18;
constexpr int COMPI_TRAINING_ZWEITE_RUNDE_MAX = 5;

// One training of the attribute: the development points of a training with a third
// either way, the attribute given at its threshold (the star: a half star); its cost,
// or 0 when the player has no training left this round.
int Compi_Training_Ein_Attribut(int team, int spieler, int attribut);
