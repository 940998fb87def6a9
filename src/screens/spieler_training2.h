// The training session window: a modal panel over the training screen or the talents
// panel for one player and one attribute. It books the training, plays the attribute's
// film, shows the climbing bar with the points and the two progress bars, a setback and
// its effect, the summary, and on the last click writes the result into the player.
// A learned attribute gets its own film window above it.
#pragma once
#include "club/training_einheit.h"
#include "screens/screens.h"

struct Screen_Icon;

constexpr int TRAINING2_ABDUNKLUNG = 3503;
constexpr int TRAINING2_PANEL = 3498;
constexpr int TRAINING2_AUTO_STOPP = 3499;
constexpr int TRAINING2_START = 3500;
constexpr int TRAINING2_WEITER = 3502;
constexpr int TRAINING2_SCHLIESSEN = 3504;
constexpr int TRAINING2_FILM_ABDUNKLUNG = 3505;
constexpr int TRAINING2_FILM_PANEL = 3506;
constexpr int TRAINING2_FILM_SCHLIESSEN = 3507;
constexpr int FILM_GELERNT = 77;

// Opens the session for the player of the active club and the attribute; nothing when
// the window is open.
void Spieler_Training2_Screen_Oeffnen(int spieler, int attribut);
// Closes the window (also after the result was applied); nothing is written.
void Spieler_Training2_Screen_Schliessen();

void Spieler_Training2_Knopf(Screen_Icon* icon, int event);
void Spieler_Training2_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Spieler_Training2_Film_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
