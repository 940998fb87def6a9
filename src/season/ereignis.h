// Random events: series bonuses and penalties, players who become able or unable to learn
// a special attribute, offers for money, riots and stadium wear, the spectators' euphoria
// and the players' union. Each event comes from the event file with its category, texts
// and two values; a trigger picks a random event of the category it needs.
#pragma once
#include <cstdint>

struct Richter_Anfrage;

enum Ereignis_Kategorie {
    EREIGNIS_RANDALE = 0,
    EREIGNIS_SERIEN_SIEGE = 1,
    EREIGNIS_SERIEN_NIEDERLAGEN = 2,
    EREIGNIS_NEGATIVES_ATTRIBUT_WEG = 3,
    EREIGNIS_TRAINING_BEENDET = 4,
    EREIGNIS_NEGATIVES_ATTRIBUT_DAZU = 5,
    EREIGNIS_ZUSCHAUER_EUPHORIE = 6,
    EREIGNIS_NICHT_EINGESETZT = 7,
    EREIGNIS_GEWERKSCHAFT_UNZUFRIEDEN = 8,
    EREIGNIS_GEWERKSCHAFT_ZUFRIEDEN = 9,
    EREIGNIS_TALENT_ERLERNBAR = 10,
    EREIGNIS_TALENT_NICHT_MEHR_ERLERNBAR = 11,
    EREIGNIS_GEWERKSCHAFT_WAHL = 12,
    EREIGNIS_MAXSTAERKE = 13,
    EREIGNIS_MANAGER_WECHSEL = 14,
    EREIGNIS_STADIONALTER = 15,
    EREIGNIS_KATEGORIEN = 16,
};

constexpr int EREIGNIS_TEXT_MAX = 300;
constexpr int EREIGNIS_MAX = 1001; // event numbers a random pick looks at

// The argument kinds a category prints into an event text ("ss": two texts), for the
// question or message text (art 0), the yes text (1) and the no text (2); NULL when the
// category never prints that text. Riots and stadium wear depend on the two values.
const char* Ereignis_Text_Argumente(int kategorie, int art, int wert1, int wert2);

// One event, valid until the next Ereignis_Get or Ereignis_Zufall.
struct Ereignis_Eintrag {
    char text[EREIGNIS_TEXT_MAX + 1];
    char ja_text[EREIGNIS_TEXT_MAX + 1];
    char nein_text[EREIGNIS_TEXT_MAX + 1];
    int kategorie;
    int wert1;
    int wert2;
    int sound;
    int nummer;
};

void Ereignis_Init();
void Ereignis_Free();
int Ereignis_Ist_Init();
// Reads the event file of the set; a file that is missing ends the program.
void Ereignis_Neu_Laden(int slot);

Ereignis_Eintrag* Ereignis_Get(int nummer);
Ereignis_Eintrag* Ereignis_Zufall(int kategorie);

// After a match of a club with a human manager: its winning and losing series.
void Ereignis_Nach_Spiel(int team, int siege, int niederlagen);
// After a match of a club with a human manager; seite is the club's side in the match
// (0 home, 1 away): only a home defeat can end in a riot.
void Ereignis_Spielerentwicklung(int team, int seite, int heimtore, int gasttore);
// A player of a club with a human manager was not used in a match.
void Ereignis_Spieler_Nicht_Eingesetzt(int team, int spieler);
void Ereignis_Jeden_Tag();
void Ereignis_Stadionalter(int team);
// An answered question of kind 11 (the judge passes the reply's block).
void Ereignis_Antwort(const Richter_Anfrage* anfrage);
int Ereignis_Talent_Erlernbar(int spieler, int attribut);
