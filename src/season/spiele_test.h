// Test seams of the spiele module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "season/spiele.h"

// Tests stand in for the match store; nullptr restores it.
using Spiele_Get_Statistik_Fn = void (*)(const int* wettbewerbe, int wettbewerb_anzahl, const int* masken,
                                         int masken_anzahl, int spiel_von, int spiel_bis, int ereignis_von,
                                         int ereignis_bis, int* tabelle);
void Spiele_Get_Statistik_Hook_Setzen(Spiele_Get_Statistik_Fn fn);

// Tests stand in for the stored counters of one player (the screens' tests show bans
// without a season); nullptr restores them.
using Spiele_Wettbewerb_Ereignis_Fn = int (*)(int wettbewerb, int zaehler, int spieler);
void Spiele_Wettbewerb_Ereignis_Hook_Setzen(Spiele_Wettbewerb_Ereignis_Fn fn);

int Spiele_Ist_Init();
// The head of a schedule (NULL when there is none); the records follow it.
const Spiele_Spielplan* Spiele_Get_Spielplan(int spielplan);
// The event array's capacity and used part (its first free slot).
int Spiele_Get_Ereignis_Kapazitaet();
int Spiele_Get_Ereignis_Benutzt();
int Spiele_Anzahl_Wettbewerb_Ereignis();

// Several counters of one player at once (werte[i] for zaehler[i]), each answered as
// Spiele_Get_Wettbewerb_Ereignis answers it for the player alone.
void Spiele_Get_Spieler_Zaehler(int wettbewerb, int spieler, const int* zaehler, int anzahl, int* werte);
// The index of a counter record by its key, -1 when there is none.
int Spiele_Suche_Wettbewerb_Ereignis(int32_t schluessel);

// The game itself does not call these; only the tests do.
int Spiele_Anzahl_Spiele(int spielplan);

// "h:a " and the suffix (with score), or the suffix alone; in a static buffer.
const char* Spiele_Ergebnis_Text(const Spiele_Datensatz* spiel, int, int mit_ergebnis);

// The current event as player, second player, kind flags, minute.
void Spiele_Ereignis_Lesen(int* werte);
void Spiele_Ereignis_Speicher_Packen(int handle);

// The rounds of first..last (first -1: 0 to the current matchday) whose result of the
// team's slot equals the one asked for (0 won, 1 drawn, 2 lost), at any venue (0), at
// home (1) or away (2).
int Spiele_Tabelle_Zaehle_Ergebnisse(const Wettbewerb_Tabelle* tabelle, int slot, int ergebnis, int erste_runde,
                                     int letzte_runde, int ort);
