// The rankings screen and the titles screen: twelve tabs over one board — the own
// club's last ten matches, the clubs ranked by their total, by their last ten matches
// and by their titles, the top 30 players of the own league system in six statistics,
// and the own club's titles per competition and per season. The titles screen has the
// same frame and shows the two title tabs.
#pragma once
#include "screens/screens.h"

#include <cstdint>

struct Screen_Icon;

constexpr int RANGLISTE_SPUR = 1738;
constexpr int RANGLISTE_BALKEN = 1739;
constexpr int RANGLISTE_HOCH = 1740;
constexpr int RANGLISTE_RUNTER = 1741;
constexpr int RANGLISTE_HINTERGRUND = 1742;
constexpr int RANGLISTE_ERSTER_REITER = 1743;
constexpr int ERFOLGE_HINTERGRUND = 1760;
constexpr int RANGLISTE_REITER = 12;
constexpr int RANGLISTE_ZEILEN = 10;
constexpr int RANGLISTE_TOP = 30;
// The scroll button's travel.
constexpr int RANGLISTE_SCROLL_MIN = 149;
constexpr int RANGLISTE_SCROLL_MAX = 380;

// The tabs.
enum {
    RANGLISTE_TAB_LETZTE = 0,
    RANGLISTE_TAB_GESAMT = 1,
    RANGLISTE_TAB_ZEHN = 2,
    RANGLISTE_TAB_TORE = 3,  // 3..8 the top-30 statistics
    RANGLISTE_TAB_KARTEN_ROT = 8,
    RANGLISTE_TAB_TITEL = 9,
    RANGLISTE_TAB_TITEL_JAHRE = 10,
    RANGLISTE_TAB_TITEL_LISTE = 11,
};

// One row the screen shows: its 1-based rank, the club, the player (-1 for a club
// row), the value; for the title tabs the competition and the season (-1 none).
struct Rangliste_Screen_Zeile {
    int rang = 0, team = -1, spieler = -1, wert = 0;
    int wettbewerb = -1, saison = -1;
};

// The daily ranking run has sorted the rankings anew.
void Rangliste_Screen_Aktualisieren();
// The player statistic of a tab (-1: the tab lists no players).
int Rangliste_Screen_Statistik_Code(int tab);
// The scrollbar's step count of a tab with the entries, ranked clubs and own titles.
int Rangliste_Screen_Schritte(int tab, int anzahl, int vereine, int titel);
// The own club's total title count; 0 without a ranking record.
int Rangliste_Screen_Eigene_Titel();
// The rows the current tab shows from the scroll offset (at most ten); their number.
int Rangliste_Screen_Zeilen(Rangliste_Screen_Zeile* zeilen);
// The own line under the rows: false when the tab has none or the club is not in it.
bool Rangliste_Screen_Eigene_Zeile(Rangliste_Screen_Zeile* zeile);
// Trophy marks for a count: the marks per full mark after the widening, the full marks,
// and the half mark's two pictures (background, and the half over it).
struct Rangliste_Pokal_Marken {
    int pro = 1, voll = 0;
    bool rest = false, halb = false;
};
Rangliste_Pokal_Marken Rangliste_Screen_Pokal_Marken(int anzahl, int pro);
// One arrow step of the offset (0 .. schritte - 1): the new offset in *offset and the
// scroll button's y that shows it, -1 when the offset stays.
int Rangliste_Screen_Pfeil_Schritt(int* offset, int schritte, bool hoch);

// Handlers.
void Rangliste_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int);
void Rangliste_Screen_Tab_Klick(Screen_Icon* icon, int event);
void Rangliste_Screen_Pfeil(Screen_Icon* icon, int event);
void Rangliste_Screen_Scrollen(Screen_Icon* icon, int position, uint32_t event);
void Erfolge_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int);
void Erfolge_Screen_Tab_Klick(Screen_Icon* icon, int event);
void Erfolge_Screen_Pfeil(Screen_Icon* icon, int event);
void Erfolge_Screen_Scrollen(Screen_Icon* icon, int position, uint32_t event);
// The rankings (main icon 1742) and the titles (main icon 1760), unless on the screen already.
void Rangliste_Screen_Oeffnen();
void Erfolge_Screen_Oeffnen();
