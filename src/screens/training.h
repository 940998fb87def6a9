// The training screen: the squad of the active manager's club in twenty rows; for the
// chosen player a window of three trainable attributes (previous, current, next)
// browsed with arrows, the attribute he learns with its progress, cost and threshold;
// the session button, the talents panel, the attribute pop-up and the player card; and
// the switch of the computer's training after every match.
#pragma once
#include "screens/screens.h"

struct Screen_Icon;

constexpr int TRAINING_HINTERGRUND = 3466;
constexpr int TRAINING_ERSTE_ZEILE = 3467;  // 3467..3486
constexpr int TRAINING_ZEILEN = 20;
constexpr int TRAINING_AUTOMATIK = 3487;
constexpr int TRAINING_SITZUNG = 3488;
constexpr int TRAINING_BILD = 3489;
constexpr int TRAINING_ZURUECK = 3490;
constexpr int TRAINING_VOR = 3491;
constexpr int TRAINING_TALENTE = 3494;
constexpr int TRAINING_FENSTER_ZURUECK = 3495;
constexpr int TRAINING_FENSTER_VOR = 3496;

// Refreshes the training screen when it is open (also when a swap changed the active
// club's squad: the loop registers it with the club).
void Spieler_Training_Screen_Aktualisieren();
// Works out the window for the player: mode 0 anew (his learning attribute in the
// middle), 1 one step forward, 2 one step back.
void Spieler_Training_Screen_Auswahl(int spieler, int modus);
// The session button: the checks of the round's limit and an injury, then the session.
void Spieler_Training_Screen_Sitzung();

void Spieler_Training_Screen_Zeile(Screen_Icon* icon, int event);
void Spieler_Training_Screen_Knopf(Screen_Icon* icon, int event);
void Spieler_Training_Screen_Pfeil(Screen_Icon* icon, int event);
void Spieler_Training_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Spieler_Training_Screen_Bild_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Spieler_Training_Screen_Zeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
const char* Spieler_Training_Screen_Tooltip(Screen_Icon* icon);
// The training screen (main icon 3466) unless it is on the screen already.
void Training_Screen_Oeffnen();
