// What the season tells the floors above it: the rankings sorted anew (the screens that
// show them), a competition's winner (the match view's announcement), a news from a peer
// (the game-state loop). The loop registers these operations with its first pass, before any day runs,
// and whenever it is put back as at the program's start; what is not registered is not
// done.
#pragma once

struct Saison_Rueckrufe {
    // The daily ranking run has sorted the rankings anew.
    void (*rangliste_berechnet)() = nullptr;
    // A competition that concerns a human manager, or an international one, has ended:
    // its winner and runner-up (-1 without) and the competition's mode.
    void (*sieger)(int wettbewerb, int sieger, int zweiter, int modus) = nullptr;
    // A news for this computer's managers came in from a peer between two frames.
    void (*news_angekommen)() = nullptr;
};
void Saison_Rueckrufe_Setzen(const Saison_Rueckrufe& rueckrufe);

// The registered operations as the season's modules call them.
void Saison_Rangliste_Berechnet();
void Saison_Sieger_Ankuendigen(int wettbewerb, int sieger, int zweiter, int modus);
void Saison_News_Angekommen();
