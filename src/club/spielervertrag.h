// Contracts and exchanges: contract extensions, the judge's
// decisions on extensions and on clubs' offers to a human manager, the replacement
// of a regenerated player from the transfer market, and the exchange of two players
// between clubs (locally or as request 4 of a network client).
#pragma once

struct Richter_Anfrage;

constexpr int SPIELER_VERLAENGERUNG_EINSAETZE = 60;
// A player the scout signs has at least this many appearances left: fewer get it added.
constexpr int SPIELER_SCOUT_EINSAETZE = 75;

int Spieler_Verlaengerung(int spieler);
// The remaining appearances ('7') a player will have once the scout signs him: '7' + 75
// below 75, else '7'; 0 for a number that is no player.
int Spieler_Suche_Vertragswert(int spieler);
// The scout's signing gives the player that contract.
void Spieler_Suche_Vertrag_Geben(int spieler);
void Spieler_Tausche_Alles_Easy(int spieler_1, int spieler_2, int team_1, int team_2, int zuruecksetzen);
// The club of a regenerated player gets one from the transfer market in his place;
// the regenerated one goes to the market. Aim -1 takes the weakest, else the nearest
// maximum strength.
void Spieler_Ersatz_Vom_Transfermarkt(int team, int spieler, int ziel);

void Spieler_Richter_Vertragsverlaengerung(const Richter_Anfrage* anfrage);
void Spieler_Richter_Manager_Angebot(const Richter_Anfrage* anfrage);

void Spieler_Internet_Server_Tausch_Okay(int team_1, int team_2, int spieler_1, int spieler_2, int preis, int* erfolg);
int Spieler_Tausch_Anfrage(int team_1, int team_2, int spieler_1, int spieler_2, int preis);
