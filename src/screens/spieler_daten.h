// Tools for preparing the shipped club and player data: random faces, a check of a face
// code written as binary digits, rescaled stadium capacities, random player names and
// stadium names taken from the club names. Nothing in the game calls them; the three
// that change many records write the players or clubs file of set 10 ("Backup").
#pragma once

constexpr int SPIELER_DATEN_SATZ = 10;

// The region of a player's nation (continent 0..14), -1 when unknown.
int Spieler_Daten_Region(int spieler);
// Whether a player of the region gets face type 1 for the draw r (1..10).
bool Spieler_Daten_Typ_1(int region, int r);
