// Tools for preparing the shipped club and player data: random faces, a check of a face
// code written as binary digits, rescaled stadium capacities, random player names and
// stadium names taken from the club names. Nothing in the game calls them; the three
// that change many records write the players or clubs file of set 10 ("Backup").
#pragma once

constexpr int SPIELER_DATEN_SATZ = 10;

// A random face for every player, type 1 by the region of his nation; the selectors
// stay within what the face draws.
void Spieler_Daten_Zufallsgesichter();
// 0 when the text has the length and holds only "0" and "1" within it, else -1.
int Spieler_Daten_Gesichtscode_Pruefen(const char* text, int laenge);
// The club teams' stadiums rescaled: seats from the terrace places and the other way round.
void Spieler_Daten_Stadien_Umrechnen();
// A random initial and the surname of another player of his nation for every player.
void Spieler_Daten_Zufallsnamen();
// Every club's stadium takes the club's name; only on the first call.
void Spieler_Daten_Stadionnamen();

// The region of a player's nation (continent 0..14), -1 when unknown.
int Spieler_Daten_Region(int spieler);
// Whether a player of the region gets face type 1 for the draw r (1..10).
bool Spieler_Daten_Typ_1(int region, int r);
