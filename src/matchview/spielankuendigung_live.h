// The results of a round and a competition's league table as rows, and the two small
// windows over a shown match that show them live: the other results of the shown
// match's round, and the table with today's matches counted. Both windows are dragged
// with the left button, close on a right click and follow the running scores.
// Opening and closing (the match bar) and the redraw after a goal are declared in
// matchview.h.
#pragma once
#include "season/wettbewerb.h"

#include <cstdint>

struct Screen_Icon;

constexpr int LIVE_ERGEBNISSE_MAX = WETTBEWERB_MAX_TEAMS / 2;

// Window icons: frame and content of each window.
constexpr int LIVE_TABELLE_RAHMEN = 1711;
constexpr int LIVE_TABELLE_INHALT = 1712;
constexpr int LIVE_ERGEBNISSE_RAHMEN = 1713;
constexpr int LIVE_ERGEBNISSE_INHALT = 1714;

// One match of a round: group 0 the match, group 1 its return match (goals -1 where the
// match does not exist).
struct Spielankuendigung_Ergebniszeile {
    int heim = -1, gast = -1;
    int tore[2][2] = {{-1, -1}, {-1, -1}};      // [group][home, away]
    int halbzeit[2][2] = {{0, 0}, {0, 0}};      // goals up to the end of the first period
    int status[2] = {0, 0};                     // the stored result state
    int ko_sieger = -1;                         // the tie's winner as the competition sees it
};
struct Spielankuendigung_Ergebnisse {
    int wettbewerb = -1;
    int runde = -1;   // the round read
    int anzahl = 0;
    Spielankuendigung_Ergebniszeile zeile[LIVE_ERGEBNISSE_MAX];
};

// One place of a table.
struct Spielankuendigung_Tabellenzeile {
    int team = -1;
    int spiele = 0, punkte = 0, differenz = 0, tore = 0, gegentore = 0;
    int vorher = -1;  // the place (from 1) before the last matchday, -1 none
};
struct Spielankuendigung_Tabellenzeilen {
    int wettbewerb = -1;
    int anzahl = 0;
    int runde = -1;   // the leader's games less one
    Spielankuendigung_Tabellenzeile zeile[WETTBEWERB_MAX_TEAMS];
};

// The matches of a round of the competition: runde -1 the round being played (the
// competition's matchday counter), any other value the round just finished (the counter
// less one). The number of matches, 0 for an unknown competition.
int Spielankuendigung_Ergebnisse_Holen(int wettbewerb, int runde, Spielankuendigung_Ergebnisse* e);
// The competition's table up to matchday counter + offset - 1 (offset 1 counts today's
// matches as they stand); before a season's first matchday the archived final table of
// this year or the last. The number of places, 0 for an unknown competition or one
// without a table (a knock-out competition).
int Spielankuendigung_Tabelle_Holen(int wettbewerb, int offset, Spielankuendigung_Tabellenzeilen* t);

// (Re)builds a window; without force only when it is open. True when it stands.
int Spielankuendigung_Livefenster_Ergebnisse_Bauen(int erzwingen);
int Spielankuendigung_Livefenster_Tabelle_Bauen(int erzwingen);
// The frame step of a window (the draw handler of both its icons): dragging, and the
// rebuild once it is marked.
void Spielankuendigung_Livefenster_Ergebnisse_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Spielankuendigung_Livefenster_Tabelle_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
// Clicks: the right button closes, the left one held over the window drags it.
void Spielankuendigung_Livefenster_Ergebnisse_Klick(Screen_Icon* icon, int event);
void Spielankuendigung_Livefenster_Tabelle_Klick(Screen_Icon* icon, int event);
// Puts a window of the height at its place, whole on the screen above the match bar.
void Spielankuendigung_Livefenster_Position_Holen(int ergebnisse, int hoehe);
