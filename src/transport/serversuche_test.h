// Test seams of the server search: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "transport/serversuche.h"

// The time one connect may take (tests shorten it); 0 restores the default.
void SocketTools_Warten_Hook_Setzen(int ms);
// Checks queued or under way.
int SocketTools_Offen();

// What the worker did since the last reset: connects it gave up when their time-out ran
// out, and the most connects it had under way at once.
struct SocketTools_Zaehler {
    int abgelaufen = 0;
    int meiste_gleichzeitig = 0;
};
SocketTools_Zaehler SocketTools_Zaehler_Lesen();
void SocketTools_Zaehler_Loeschen();

// The entry of the last address byte d (0..255).
uint8_t Internet_Server_Suche_Ergebnis_Lesen(int d);
