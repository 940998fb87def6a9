// The training camp: the choice of one of eight camps with its picture, cost, three
// value bars and description; the camp window in which the camp's game runs with its
// film; and the table of the whole squad with what the camp changed in morale,
// exhaustion and stars. A club may go to two camps a season, each booked like a training.
#pragma once
#include "screens/screens.h"

struct Screen_Icon;

constexpr int LAGER_AUSWAHL = 3537;
constexpr int LAGER_ZURUECK = 3538;
constexpr int LAGER_VOR = 3539;
constexpr int LAGER_START = 3540;
constexpr int LAGER_DECKE = 3606;
constexpr int LAGER_FENSTER = 3607;
constexpr int LAGER_ENDE = 3608;
constexpr int LAGER_ERGEBNIS = 3609;
constexpr int LAGER_ERSTE_ZEILE = 3610;  // 3610..3629
constexpr int LAGER_ZEILEN = 20;
constexpr int LAGER_ANZAHL = 8;

// Opens the camp window for the camp and starts its game.
void Trainingslager_Screen_Starten(int lager);
// Ends the camp under way: the final effects, then the result table.
void Trainingslager_Screen_Beenden();

void Trainingslager_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Trainingslager_Screen_Blaettern(Screen_Icon* icon, int event);
void Trainingslager_Screen_Start_Klick(Screen_Icon* icon, int event);
void Trainingslager_Screen_Fenster_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Trainingslager_Screen_Ende_Klick(Screen_Icon* icon, int event);
void Trainingslager_Screen_Zeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Trainingslager_Screen_Ergebnis_Klick(Screen_Icon* icon, int event);
const char* Trainingslager_Screen_Tooltip(Screen_Icon* icon);
// Opens the screen (main icon 3537) unless it is on the screen already.
void Trainingslager_Screen_Oeffnen();
