// The training screen: the squad of the active manager's club in twenty rows, the
// chosen player with the attribute he trains (the one he is learning, else the first
// he can learn), the button that opens the training session for him, and the switch
// of the computer's training after every match.
#pragma once
#include "screens/screens.h"

struct Screen_Icon;

constexpr int TRAINING_HINTERGRUND = 3466;
constexpr int TRAINING_ERSTE_ZEILE = 3467;  // 3467..3486
constexpr int TRAINING_ZEILEN = 20;
constexpr int TRAINING_AUTOMATIK = 3487;
constexpr int TRAINING_SITZUNG = 3488;

// The player the screen has chosen, -1 before the first build.
int Spieler_Training_Screen_Spieler();
// The attribute a session would train for the chosen player, -1 when none.
int Spieler_Training_Screen_Attribut();
// Works out the attribute for the player anew (mode 0: from his learning attribute or
// the first he can learn).
void Spieler_Training_Screen_Auswahl(int spieler, int modus);
// The session button: the checks of the round's limit and an injury, then the session.
void Spieler_Training_Screen_Sitzung();

void Spieler_Training_Screen_Zeile(Screen_Icon* icon, int event);
void Spieler_Training_Screen_Knopf(Screen_Icon* icon, int event);
void Spieler_Training_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Spieler_Training_Screen_Zeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
