// The pre-match presentation of both clubs, shown as the announcement before a match.
#pragma once
#include <cstdint>

struct Rastport;

constexpr int ANKUENDIGUNG_LISTE = 20;  // name labels per club
constexpr int ANKUENDIGUNG_ETIKETT_BREITE = 200, ANKUENDIGUNG_ETIKETT_HOEHE = 16;
// The clubs' large shirts (home left, away right), below the columns of name labels.
constexpr int ANKUENDIGUNG_TRIKOT_X[2] = {57, 655};
constexpr int ANKUENDIGUNG_TRIKOT_Y = 372;

// One player's name label: where it is, where it comes to rest, how fast it moves, and
// what the pitch drawing needs of him.
struct Ankuendigung_Etikett {
    int x = 0, y = 0;
    int ziel_x = 0, ziel_y = 0;
    int start_x = 0, start_y = 0;
    int nummer = 0;        // the back number drawn on the pitch
    char name[64] = {};
    int spieler = -1;
    int typ_bild = 0;      // of the player-type pictures
    int trikot = -1;       // the shirt design he wears
    int typ_farbe = 0;
    int seite = 0;         // 0 the home club (left), 1 the away club
    int tiefe = 0;         // 0..11, the row of the perspective pitch his shirt stands in
    int reihe = 0;         // 0..6, its cell across that row
    int tempo = 0;         // pixels per frame
    int zustand = 0;       // -1 speeding right, 1 speeding left, 0 at rest
    int modus = 0;         // where it started: 0 above/below, 1 beside, 2 a corner
    Rastport* bild = nullptr;
};

// Composes the presentation of the two clubs as a new picture (the caller frees it);
// NULL when the background cannot be loaded. Settles the clubs' shirts for the match.
Rastport* Ankuendigung_Darstellen(int heim, int gast);
// One frame of its sliding name labels over the picture.
void Ankuendigung_Animieren(Rastport* bild);
// Frees what the presentation holds.
void Ankuendigung_Zuruecksetzen();

// One step of a label's swing around its target.
void Ankuendigung_Etikett_Bewegen(Ankuendigung_Etikett* e);
