// The line-up screen: the squad in three blocks (the eleven, the bench, the reserves)
// beside a small pitch with the eleven as shirt tokens. Two clicks or a drag of a row or
// a token onto another swap two players; a token or a row dropped on a free spot of the
// pitch, or a click there with a player chosen, moves him there. A button hands the job
// to the automatic line-up, another shows the next opponent's line-up read-only. Every
// change goes straight into the club's records through the line-up services.
#pragma once
#include "screens/screens.h"

struct Icon_Text_Eintrag;
struct Screen_Icon;

constexpr int E1_LISTE = 2401;
constexpr int E1_SPIELFELD = 2402;
constexpr int E1_ERSTE_ZEILE = 2403;  // rows of slots 0..19
constexpr int E1_ZEILEN = 20;
constexpr int E1_ERSTE_MARKE = 2423;  // tokens of the eleven
constexpr int E1_MARKEN = 11;
constexpr int E1_ZU_FORMATIONEN = 2434;
constexpr int E1_AUTOMATIK = 2435;
constexpr int E1_GEGNER = 2436;

// The line-ups may have changed (news, the daily run): the open screen checks them and
// shows them anew.
void E1_Screen_Aktualisieren();
// The club the screen shows: the active club, or its next opponent while he is asked for.
int E1_Screen_Gezeigtes_Team();
// Chooses the shown club, puts the texts in place and fills rows and tokens.
void E1_Screen_Team_Zeigen();
// Rows and tokens get the club's players: the own club by slot, the opponent with his
// eleven first from the goalkeeper on, then his bench, then his reserves.
void E1_Screen_Listen_Fuellen(int team);
// Places the tokens at their players' grid cells (the opponent's mirrored).
void E1_Screen_Marken_Anordnen(int team);

// A point of the pitch preview (x, y) becomes its grid cell (column, row): 1 when it lay
// on the preview, else 0 and the point stays. Anywhere in the goal band is the
// goalkeeper's cell (3, 0); row 0 exists nowhere else, and columns end at 6.
int E1_Screen_Position_In_Raster(int* x, int* y);
// The deduction in half stars for the player in a grid row, capped at his strength
// (the club's Aufstellung_Positionsabzug).
int E1_Screen_Positionsabzug(int spieler, int zeile);

// Clears every row's and token's mark now, or, while the marks of the last swap are
// kept, once more than 300 ms have passed since the first call after the swap.
void E1_Screen_Markierungen_Loeschen();
// Mode 0 switches the active manager's state of every icon of the table off, mode 1
// sets every icon's partner mark to -1.
void E1_Screen_Icons_Zuruecksetzen(Screen_Icon* tabelle, int modus);
// The eleven in the order their slots would have if the player being dragged were
// dropped now (-1: no drag); kept as it was when the squad is not complete.
void Set_Preview_Array(int spieler);

// The handlers of the screen's icons.
void E1_Screen_Titel_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void E1_Screen_Zeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void E1_Screen_Marke_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void E1_Screen_Gegner_Knopf_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void E1_Screen_Zeile_Ereignis(Screen_Icon* icon, int event);
void E1_Screen_Marke_Ereignis(Screen_Icon* icon, int event);
void E1_Screen_Spielfeld_Ereignis(Screen_Icon* icon, int event);
void E1_Screen_Zu_Formationen(Screen_Icon* icon, int event);
void E1_Screen_Automatik_Knopf(Screen_Icon* icon, int event);
void E1_Screen_Gegner_Knopf(Screen_Icon* icon, int event);
void E1_Screen_Marke_Ablegen(Screen_Icon* gezogen, Screen_Icon* ziel, int x, int y, int event);
void E1_Screen_Zeile_Ablegen(Screen_Icon* gezogen, Screen_Icon* ziel, int x, int y, int event);
const char* E1_Screen_Tooltip(Screen_Icon* icon);

// The label of a button of the team screens: font 9, centred, lit while the button is on.
void E1_Screen_Knopf_Text(Icon_Text_Eintrag* e);
// Keeps an opponent button disabled exactly while there is no next opponent; true when
// that has just changed and the screen must be shown anew.
bool E1_Screen_Gegner_Knopf_Folgen(Screen_Icon* icon);
// Opens the twin screen (line-up and formations) through the team menu, showing the club
// this one shows. Opened in any other way (from the menu, at the start of a turn, after a
// load) the twins show the manager's own club.
void E1_Screen_Zwilling_Oeffnen();
// True while the twin switch opens a screen.
bool E1_Screen_Zwillingswechsel();
// Both twins show the own club again (the opponent buttons of the active manager off).
void E1_Screen_Gegner_Vergessen();

// Writes the club's line-up as the records hold it to the debug log (slot, player and
// cell of the eleven, the bench and the reserves; formation and automatic mark).
void E1_Screen_Aufstellung_Protokollieren(int team, const char* anlass);

// ---- what the game-state loop calls
// Switches a club to automatic line-ups (the developer's autopilot).
void E1_Screen_Team_Automatisch_Aufstellen(int team);
// Opens the screen (main icon 2401) unless it is on the screen already.
void E1_Screen_Oeffnen();
