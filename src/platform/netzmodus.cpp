/*
 * Keeps the network mode in one file-local variable that the setter and the questions share.
 */
#include "platform/netzmodus.h"

namespace {

// Until the first set call, all three yes-or-no questions answer false.
Netzmodus modus = Netzmodus::Allein;

} // namespace

void Netzwerk_Modus_Setzen(Netzmodus neu) { modus = neu; }
Netzmodus Netzwerk_Modus_Lesen() { return modus; }

bool Netzwerk_Ist_Client() { return modus == Netzmodus::Client; }
bool Netzwerk_Ist_Server() { return modus == Netzmodus::Server; }
bool Netzwerk_Ist_Netzspiel() { return modus != Netzmodus::Allein; }
