// The loan screen: credits from the bank or from another human manager, and the list of
// the club's open credit and deposit contracts.
#pragma once
#include "screens/screens.h"

struct Bank_Vertrag;
struct Screen_Icon;

constexpr int BANK_SCREEN_TAFEL = 2499;
constexpr int BANK_SCREEN_GELDGEBER = 2500;
constexpr int BANK_SCREEN_BETRAG = 2501;
constexpr int BANK_SCREEN_LAUFZEIT = 2502;
constexpr int BANK_SCREEN_ZINS = 2503;
constexpr int BANK_SCREEN_ABSCHLUSS = 2504;

constexpr int BANK_SCREEN_MIN_BETRAG = 100000;
constexpr int BANK_SCREEN_MAX_BETRAG = 12000000;
constexpr int BANK_SCREEN_MIN_LAUFZEIT = 10;
constexpr int BANK_SCREEN_MAX_LAUFZEIT = 50;

void Bank_Screen_Init();
// The lender after the given one: from the bank the first listed club that is not the
// active one; from a club the next one in the list, skipping the active club; after
// the last one the bank (0). A lender not in the list stays.
int Bank_Screen_Naechster_Geldgeber(int geldgeber, const int* liste, int anzahl, int aktiv);
// The name a row of the contract list shows for one of the club's contracts: the other
// club of a loan between two clubs (on the lender's side too), the club itself for a
// deposit, the bank for its credit.
const char* Bank_Screen_Vertragspartner(int team, const Bank_Vertrag* vertrag);
// The bank's credit rate for the term, truncated to whole percent.
int Bank_Screen_Bankzins(int laufzeit);
void Bank_Screen_Geldgeber_Klick(Screen_Icon* icon, int event);
void Bank_Screen_Wert_Klick(Screen_Icon* icon, int event);
void Bank_Screen_Abschliessen(Screen_Icon* icon, int event);
void Bank_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
const char* Bank_Screen_Tooltip(Screen_Icon* icon);
// Opens the screen (main icon 2499) unless it is on the screen already.
void Bank_Screen_Oeffnen();
