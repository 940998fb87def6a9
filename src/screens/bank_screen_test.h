// What only the tests reach of bank_screen: the game itself never calls these.
#pragma once
#include "screens/bank_screen.h"

int Bank_Screen_Geldgeber();
int Bank_Screen_Betrag();
int Bank_Screen_Laufzeit();
// The working values: lender (0 the bank), amount, term and rate.
int Bank_Screen_Zins();
