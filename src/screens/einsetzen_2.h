// The formation screen: the eleven as name plates on the 7 x 11 grid of the pitch and,
// on the left, small diagrams of the club's three formations. The manager chooses the
// active formation, moves starters to other cells by dragging or by two clicks, swaps
// two of them, and resets the active formation to its built-in shape. A toggle shared
// with the line-up screen shows the next opponent's formation read-only.
#pragma once
#include "screens/screens.h"

struct Screen_Icon;

constexpr int E2_FELD = 2437;
constexpr int E2_FORMATION = 2438;  // 2438..2440: formations 0..2
constexpr int E2_ERSTE_PLAKETTE = 2442;  // the plates of slots 0..10
constexpr int E2_ERSTER_PUNKT = 2462;   // diagram points: 2462 + 11 x formation + slot
constexpr int E2_ZU_AUFSTELLUNG = 2495;
constexpr int E2_GEGNER = 2496;
constexpr int E2_ZURUECKSETZEN = 2497;

// Lays the screen out for the club (the own club, or the opponent mirrored).
void E2_Screen_Anordnen(int team);
// A screen point becomes a grid cell; the point is raised to the grid and the goal row
// holds only the goal, so every point gives a cell.
void E2_Screen_Position_In_Raster(int* x, int* y);
// True while the pointer lies over the grid (x 149..777, y 119..467).
bool E2_Screen_Maus_Im_Raster();
// The deduction in half stars for the player in a grid row (not limited to his strength).
int E2_Screen_Positionsabzug(int spieler, int zeile);
// The club the screen shows.
int E2_Screen_Gezeigtes_Team();

void E2_Screen_Titel_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void E2_Screen_Spieler_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void E2_Screen_Gegner_Knopf_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void E2_Screen_Spielfeld_Ereignis(Screen_Icon* icon, int event);
void E2_Screen_Formation_Waehlen(Screen_Icon* icon, int event);
void E2_Screen_Spieler_Ereignis(Screen_Icon* icon, int event);
void E2_Screen_Zu_Aufstellung(Screen_Icon* icon, int event);
void E2_Screen_Gegner_Knopf(Screen_Icon* icon, int event);
void E2_Screen_Formation_Zuruecksetzen(Screen_Icon* icon, int event);
void E2_Screen_Spieler_Ablegen(Screen_Icon* gezogen, Screen_Icon* ziel, int x, int y, int event);
const char* E2_Screen_Tooltip(Screen_Icon* icon);
// Opens the screen (main icon 2438) unless it is on the screen already.
void E2_Screen_Oeffnen();
