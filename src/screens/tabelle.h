// The competition overview: one frame (competition, matchday and group selection, two
// toggles, a scrollbar, header and trophies) shared by three views: the league or
// knock-out table, the pairings and results of a matchday (or the own club's fixtures)
// and the comparison of the clubs' strengths. Every change of the selection rebuilds the
// rows of the view on screen. The selection lives in the active manager's record.
#pragma once
#include "screens/screens.h"

#include <cstdint>

struct Screen_Icon;
struct Wettbewerb_Info;
struct Wettbewerb_Tabelle;

constexpr int TABELLE_LISTE_MAX = 200;

// Fills the list (the screen's own for NULL) with the root competitions played this
// season (Wettbewerb_Wettbewerbe_Der_Saison); their count. With modus set the own league
// is chosen when nothing is yet.
int Tabelle_Screen_Wettbewerbe_Sammeln(int* liste, int modus);
constexpr int TABELLE_PAARUNGEN_MAX = 135;
constexpr int TABELLE_EIGENE_MAX = 256;
constexpr int TABELLE_STAERKEN_MAX = 128;

// Icons of the frame and the views.
constexpr int TABELLE_HINTERGRUND = 802;
constexpr int TABELLE_TEIL = 803;
constexpr int TABELLE_LIVE = 804;
constexpr int TABELLE_WETTBEWERB_ZURUECK = 807;
constexpr int TABELLE_WETTBEWERB_VOR = 808;
constexpr int TABELLE_SPIELTAG_ZURUECK = 809;
constexpr int TABELLE_SPIELTAG_VOR = 810;
constexpr int TABELLE_GRUPPE_ZURUECK = 811;
constexpr int TABELLE_GRUPPE_VOR = 812;
constexpr int TABELLE_BALKEN = 813;
constexpr int TABELLE_SPUR = 814;
constexpr int TABELLE_ERSTE_ZEILE = 815;
constexpr int TABELLE_SPIELTAG = 834;
constexpr int TABELLE_GRUPPE = 835;
constexpr int TABELLE_EIGENE = 836;
constexpr int TABELLE_ERSTE_PAARUNG = 837;
constexpr int TABELLE_SPIELERART = 846;
constexpr int TABELLE_SPIELERFILTER = 847;
constexpr int TABELLE_ERSTE_STAERKE = 849;

// One row of the pairings view: the first match and, for a two-legged tie, the return
// match (teams swapped). Goals -1: not played.
struct Tabelle_Paarung {
    int heim = -1, gast = -1;
    int heim_platz = 0, gast_platz = 0;
    int tore_1[2] = {-1, -1};
    int tore_2[2] = {-1, -1};
    int tag = -1;
    char text_1[10] = {};
    char text_2[10] = {};
};

// One club of the strength view.
struct Tabelle_Staerke {
    int team = -1, staerke = 0, spieler = 0, gehalt = 0, attribute = 0;
};

// The matchday and the group label: a colour and the text, centred.
constexpr char TABELLE_SPIELTAG_FORMAT[] = "^c%05d^tz0144%s";
constexpr char TABELLE_GRUPPE_FORMAT[] = "^c%05d^tz0134%s";

// ---- chain operations (rounds one after another, parallel groups of a round)
// The rounds of the chain from its first round on, ended by -1 (at most 200 slots): the
// index of the ending slot, 0 for an unknown competition.
int Tabelle_Screen_Runden_Liste(int wettbewerb, int* liste);
// The parallel groups of the competition's round, the same way; 1 means one group.
int Tabelle_Screen_Gruppen_Liste(int wettbewerb, int* liste);
// Matchdays of the whole chain, and those played (reached) so far.
int Tabelle_Screen_Spieltage_Gesamt(int wettbewerb);
int Tabelle_Screen_Spieltage_Gespielt(int wettbewerb);
// The round in which the overall matchday index (from 0) falls, and the index within
// it; the last round at the chain's exact end; -1 for an empty chain.
int Tabelle_Screen_Runde_Von_Spieltag(int wettbewerb, int index, int* in_runde);
// An overall 1-based matchday into (round, matchday within the round).
void Tabelle_Screen_Spieltag_In_Runde(int* wettbewerb, int* spieltag);
// The competition replaced by the group n steps further in its round.
void Tabelle_Screen_Gruppe_Waehlen(int* wettbewerb, int n);

// ---- selection and rebuild
// 0 table, 1 pairings, 2 strengths.
int Tabelle_Screen_Ansicht();
// The selected root competition, a copy of the selected round's summary, the matchday
// (overall, 1-based) and the group; each output may be NULL.
void Tabelle_Screen_Auswahl_Lesen(int* wettbewerb, Wettbewerb_Info* info, int* spieltag, int* gruppe);
void Tabelle_Screen_Aufbauen();
// After the daily ranking run: the selection follows the matchdays played, and an open
// overview shows it anew.
void Tabelle_Screen_Aktualisieren();
void Tabelle_Screen_Tabelle_Oeffnen();
void Tabelle_Screen_Spielplan_Oeffnen();
void Tabelle_Screen_Staerken_Oeffnen();
// The own club's matches in the chain: {group, matchday in round, 0, index}, at most
// `kapazitaet` (and never more than 256); their count.
int Tabelle_Screen_Eigene_Spiele(int wettbewerb, int team, int spieltag, int (*liste)[4], int kapazitaet);

// The interest of a pairing for the pairings view's order.
int Tabelle_Screen_Interesse(int heim, int gast, int heim_platz, int gast_platz);
// The form arrow 0 (rising) .. 4 (falling) of a form byte after the matchday.
int Tabelle_Screen_Formpfeil(int spieltag, int form);

// ---- what the views show (for the tests and the developer log)
// The matchday label's two lines.
const char* Tabelle_Screen_Spieltag_Text(int zeile);

// ---- handlers
void Tabelle_Screen_Pfeil_Klick(Screen_Icon* icon, int event);
void Tabelle_Screen_Hintergrund_Klick(Screen_Icon* icon, int event);
void Tabelle_Screen_Schalter_Klick(Screen_Icon* icon, int event);
void Tabelle_Screen_Schalter_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Tabelle_Screen_Scrollen(Screen_Icon* icon, int position, uint32_t event);
void Tabelle_Screen_Kopf_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Tabelle_Screen_Spieltag_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Tabelle_Screen_Gruppe_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Tabelle_Screen_Tabellenzeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Tabelle_Screen_Paarung_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Tabelle_Screen_Staerkezeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
