// Scouting: a scout sent to a continent searches it while the scouting screen is open,
// finds prospects among the market's scout players, studies them in four stages and
// tries to persuade them; a persuaded one can be signed for the manager's transfer
// list. The search runs on the screen's tick; its rolls come from the game's random
// table, its spacing from the process clock.
#pragma once
#include "screens/screens.h"

#include <cstdint>

struct Screen_Icon;

// ---- the search

constexpr int SUCHE_PLAETZE = 10;
constexpr int SUCHE_FORTSCHRITT_MAX = 211;  // 100 %
constexpr int SUCHE_LOG_ZEILEN = 5;
constexpr int SUCHE_LOG_LAENGE = 255;        // 254 characters and the end

// Sub-states: searching, the four stages of studying a prospect, persuaded, refused.
constexpr int SUCHE_SUCHT = -1;
constexpr int SUCHE_ENTSCHEIDET = 3;
constexpr int SUCHE_UEBERREDET = 4;
constexpr int SUCHE_ABGELEHNT = 5;

struct Spieler_Suche_Zustand {
    int scout = 0;
    int kontinent = -1;
    int fortschritt = 0;
    int unterzustand = SUCHE_SUCHT;
    int plaetze[SUCHE_PLAETZE] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int naechster_platz = 0;
    int fertig = -1;
    uint32_t schritt_zeit = 0;
    uint32_t zeilen_zeit = 0;
    struct Zeile {
        char text[SUCHE_LOG_LAENGE] = {};
        int farbe = -1;
        int font = -1;
    } log[SUCHE_LOG_ZEILEN];
    int zeilen = 0;
};

// The state as it stands (for the screen, the tests and the scripted runs).
Spieler_Suche_Zustand& Spieler_Suche_Zustand_Holen();
// Fills the ten places for the scout, continent and active club of the state.
void Spieler_Suche_Liste_Fuellen();
// The percentage of the progress, rounded, at most 100.
int Spieler_Suche_Prozent();
// One tick of the search with the shown percentage.
void Spieler_Suche_Schritt(int prozent);
// The next prospect of the places, -1 when the list has ended.
int Spieler_Suche_Naechster();

void Spieler_Suche_Log_Zeile(const char* text, int farbe, int font);
void Spieler_Suche_Log_Leeren();
void Spieler_Suche_Log_Zeichnen(int x, int y);

// ---- the screen

constexpr int SUCHE_HINTERGRUND = 3355;
constexpr int SUCHE_WEITER = 3356;
constexpr int SUCHE_ZURUECK = 3357;
constexpr int SUCHE_RAHMEN_1 = 3358;
constexpr int SUCHE_RAHMEN_2 = 3359;
constexpr int SUCHE_INFO_1 = 3360;
constexpr int SUCHE_INFO_2 = 3361;
constexpr int SUCHE_INFO_3 = 3396;
constexpr int SUCHE_ERSTER_KONTINENT = 3362;  // 3362..3375 continents 0..13
constexpr int SUCHE_KONTINENT_14 = 3391;
constexpr int SUCHE_SEITE_3 = 3394;
constexpr int SUCHE_FUND = 3398;          // the prospect: first value the player, second -1 until persuaded
constexpr int SUCHE_ABDUNKLUNG = 3402;
constexpr int SUCHE_KARTE = 3403;
constexpr int SUCHE_VERPFLICHTEN = 3407;
constexpr int SUCHE_VERLASSEN = 3411;
constexpr int SUCHE_AUSLASSEN = 3412;

// Opens the scouting screen for the scout (0..3) over the transfer market; nothing when
// it is open.
void Spieler_Suche_Screen_Oeffnen(int scout);
// Sets the prospect's icons: 0 a new one presented, 1 hidden, 2 persuaded. Takes the
// next prospect of the places in every mode.
void Spieler_Suche_Fund_Zeigen(int modus);
void Spieler_Suche_Seite_Wechseln(int seite);
// Whether the continent's button is offered on the day (the fifteenth only now and then).
bool Spieler_Suche_Kontinent_Angeboten(int kontinent, int tag);
// The persuaded prospect goes to the club's transfer list; the market opens again.
void Spieler_Suche_Verpflichten();

void Spieler_Suche_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Spieler_Suche_Fund_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Spieler_Suche_Kontinent(Screen_Icon* icon, int event);
void Spieler_Suche_Knopf(Screen_Icon* icon, int event);
