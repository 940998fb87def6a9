// The automatic line-up builder: tries 27 shapes of forwards, midfielders, defenders
// and goalkeepers, fills each with the best available players, scores the eleven
// against the active formation's cells and takes the best shape.
#pragma once

constexpr int AUTO_VARIANTEN = 27;
constexpr int AUTO_LISTE = 20;

// One player as the builder sees him.
struct Autoaufstellung_Eintrag {
    int spieler;
    int bewertung;
    int abzug;
    int hat[18];
    int negativ[3];
    int hat_anzahl;
    int negativ_anzahl;
    int extra;
};
static_assert(sizeof(Autoaufstellung_Eintrag) == 27 * 4);

// One trial line-up: shape (forwards, midfielders, defenders, goalkeepers; all -1 free),
// its score and 20 entries (0-10 the eleven, 11-16 the bench, 17-19 the reserves).
struct Autoaufstellung_Variante {
    int form[4];
    int wertung;
    Autoaufstellung_Eintrag eintrag[AUTO_LISTE];
};

// The four lists in the builder's order: forwards, midfielders, defenders, goalkeepers.
struct Autoaufstellung_Listen {
    Autoaufstellung_Eintrag liste[4][AUTO_LISTE];
    int anzahl[4];
};

// 1 when built, 0 when refused (a client asking for another club).
int Autoaufstellung_Bauen(int team);

// typ 1..4: forwards, midfielders, defenders, goalkeepers.
int Autoaufstellung_Sammle_Spieler(int team, Autoaufstellung_Eintrag* liste, int max, int typ);
int Autoaufstellung_Spieler_Bewertung(int spieler);
// Stable bubble sort of n + 1 entries; key 0 player, 1 type, 2 rating, 3 extra, 4 negative
// count; richtung 0 descending, 1 ascending.
void Autoaufstellung_Sortiere_Spieler(Autoaufstellung_Eintrag* eintraege, int n, int schluessel, int richtung);
void Autoaufstellung_Setze_Platz(int team, int spieler, int platz);
// counts: forwards, midfielders, defenders, goalkeepers of the active formation's cells.
void Autoaufstellung_Zaehle_Formation(int team, int* anzahl);
void Autoaufstellung_Ausgewogene_Formation(Autoaufstellung_Listen* listen, int* form);
void Autoaufstellung_Positionsabzug(Autoaufstellung_Eintrag* eintrag, int typ, int klasse);
void Autoaufstellung_Bester_Nach_Attributen(Autoaufstellung_Eintrag* eintraege, int n);
void Autoaufstellung_Aktiviere_Attribute(const Autoaufstellung_Eintrag* eintrag);
int Autoaufstellung_Hat_Attribut(int attribut, const Autoaufstellung_Eintrag* eintrag);
void Autoaufstellung_Zaehle_Sonderattribute(const Autoaufstellung_Eintrag* eintrag, int* zaehler);
