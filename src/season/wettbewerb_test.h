// Test seams of the wettbewerb module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "season/wettbewerb.h"
#include "season/wettbewerb_intern.h"

// Tests stand in for parts of the competitions; nullptr restores them.
using Wettbewerb_Grafik_Fn = int (*)(int wettbewerb, int* wert);
void Wettbewerb_Grafik_Hook_Setzen(Wettbewerb_Grafik_Fn fn);
using Wettbewerb_International_Fn = int (*)(int wettbewerb);
void Wettbewerb_International_Hook_Setzen(Wettbewerb_International_Fn fn);
void Wettbewerb_Tabellen_Hook_Setzen(const Wettbewerb_Tabellen_Hook* hooks);
void Wettbewerb_Liga_Wert_Hook_Setzen(Wettbewerb_Team_Fn fn);
using Wettbewerb_Teams_Fn = int (*)(int wettbewerb, int* liste);
void Wettbewerb_Teams_Hook_Setzen(Wettbewerb_Teams_Fn fn);
// Tests stand in for this season's competitions (Wettbewerb_Wettbewerbe_Der_Saison).
using Wettbewerb_Saison_Fn = int (*)(int* liste);
void Wettbewerb_Saison_Hook_Setzen(Wettbewerb_Saison_Fn fn);

// A friendly match on a day number: it joins the friendlies' matchday of that day or
// makes the next one. The match's round, leg and index as the match store gives them;
// false when it could not be stored. Nothing on a network client.
int Freundschaftsspiel_Einfuegen(int tag, int heim, int gast, int* runde, int* durchgang, int* index);
// The targets (ids) of a place, line by line, -1 after the last; a shared array of 6
// valid until the next call.
const int32_t* Get_Qualifikanten(int wettbewerb, int platz);

// The game itself does not call these; only the tests do.
// The team's place 1..n in the live table, -1 when it is not in it, the competition is
// a knock-out one or has no dates.
int Wettbewerb_Get_Tabellenplatz(int wettbewerb, int team);
const char* Wettbewerb_Get_Alias(int wettbewerb);

// The active competitions in record order; -1 at the end.
int Wettbewerb_Erste_Aktive();

// The editor inserted (+1) or removed (-1) a record at the index: every link moves.
void Wettbewerb_Indizes_Verschieben(int ab_index, int richtung);
int Wettbewerb_Anzahl_Spiele_Legs(const Wettbewerb_Struktur* w, int spieltag, int durchgang);
int Wettbewerb_Anzahl_Gruppen(int wettbewerb);
Wettbewerb_Struktur* Wettbewerb_Naechste_Runde_Rec(const Wettbewerb_Struktur* w);
Wettbewerb_Struktur* Wettbewerb_Vorige_Runde_Rec(const Wettbewerb_Struktur* w);
Wettbewerb_Struktur* Wettbewerb_Naechste_Gruppe_Rec(const Wettbewerb_Struktur* w);
Wettbewerb_Struktur* Wettbewerb_Vorige_Gruppe_Rec(const Wettbewerb_Struktur* w);
