// The computer's training: clubs that no manager runs, and human clubs whose manager
// switched the automatic training on, train their players after each match without
// sessions. A budget is spent on attribute trainings, the attributes being learned
// first, then the players with the most potential; the whole sum is booked once.
#pragma once

constexpr int COMPI_TRAINING_MIN_KONTOSTAND = 100000;  // a managed club below this trains nobody
constexpr int COMPI_TRAINING_MAX_LISTE = 18;
constexpr int COMPI_TRAINING_ZWEITE_RUNDE_MAX = 5;

// One round of the computer's attribute training for the team, paid from its account;
// the result of the booking (0 when nothing was booked).
int Compi_Training_Team(int team);
// Two rounds in a row, as a computer club trains after each of its matches: the same as
// two calls of Compi_Training_Team, the second looking afresh only at the players whose
// records the first changed. The sum of both bookings.
int Compi_Training_Team_Zweimal(int team);

// One training of the attribute: the development points of a training with a third
// either way, the attribute given at its threshold (the star: a half star); its cost,
// or 0 when the player has no training left this round.
int Compi_Training_Ein_Attribut(int team, int spieler, int attribut);
