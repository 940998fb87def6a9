// The team routine after a match: swap credits, development, salaries, contracts and
// their offers, healing, the computer clubs' next line-up; the computer transfers that
// keep league strengths in balance; the strength change of promoted and relegated
// clubs and the season statistics.
#pragma once

constexpr int NACHSPIEL_ICON_AUTO_TRAINING = 3487;
constexpr int NACHSPIEL_ANGEBOT_TAGE = 40;

void Team_Nach_Spieltag(int team);
void Team_Variiere_Staerken_Und_Attribute(int team, int spieler, int chance);
int Team_Suche_Team_Aehnlicher_Staerke(int team, int toleranz, int art, int menschen_erlaubt, int ausland_selten);
void Team_Simuliere_Agieren();
int Team_Saisonzaehler_Erhoehen();
void Team_Saison_Staerken_Variieren(int team, int hoch);
void Team_Spieler_Saisonstatistik_Sichern(const int* teams, int anzahl);
// A developer's endurance run: 34 rounds of every ordinary club's routine after a match,
// its sponsor money and its stadium's running costs, every second round gate money of
// four fifths of its places, and the computer transfers after each round.
constexpr int TEAM_DAUERSPIEL_RUNDEN = 34;
void Team_Dauerspiel();
// The development chance of a league of this strength percentage (-1 unknown).
int Team_Entwicklungschance(int prozent);
// The fee a human manager pays for extending this player's contract.
int Team_Verlaengerung_Betrag(int spieler);
