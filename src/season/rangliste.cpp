#include "season/rangliste.h"
#include "season/rangliste_test.h"

namespace {
Rangliste_Get_Team_Fn hook = nullptr;
int hook_anzahl = 0;
}

int Rangliste_Get_Team(int team, Rangliste_Daten* daten)
{
    if (hook) return hook(team, daten);
    return 0;
}

int Rangliste_Anzahl() { return hook ? hook_anzahl : 0; }

void Rangliste_Init_Falls_Noetig() {}

void Rangliste_Hook_Setzen(Rangliste_Get_Team_Fn fn, int anzahl)
{
    hook = fn;
    hook_anzahl = fn ? anzahl : 0;
}

// No rankings are kept yet.
void Rangliste_Init() {}
void Rangliste_Free() {}
int Rangliste_Berechnen() { return 0; }
// The rankings are not computed yet: there is nothing to hand over.
int Rangliste_Internet_Server_Send(void** ausgabe, int)
{
    if (ausgabe) *ausgabe = nullptr;
    return 0;
}
void Rangliste_Spiel_Eintragen(int, void*) {}
// With no rankings kept their block in the save game is empty.
int Rangliste_Speichern(FILE*) { return 1; }
int Rangliste_Laden(FILE*) { return 1; }
