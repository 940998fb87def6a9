// The calendar and the game-state loop that drives the whole game.
#pragma once

// One pass of the game-state loop, once per frame.
int Kalender_Hauptschleife();

// The debug pause switch of IO_Debug_Pause; always off.
int Kalender_Debug_Pause_Aktiv();

// The current day number (day 0 = 3 July of the start year).
int Kalender_Get_Tag();
// Tests set the day; the calendar keeps it once it runs.
void Kalender_Set_Tag(int tag);

// True while the game-state loop runs the season (its run state is 1 or 10).
int Kalender_Ist_Spielbetrieb();
// Tests set the run state; the game-state loop keeps it once it runs.
void Kalender_Set_Spielbetrieb(int an);
// Hook for a newly created human manager; nothing to do in the calendar.
void Kalender_Team_Neuer_Manager(int team);
// The season counter, 0 in the first season; tests set it.
int Kalender_Get_Saison();
void Kalender_Set_Saison(int saison);

// What the first pass loads besides the screen texts: by default the new game's world
// (global parameters, clubs, players, team set-up). Tests of the loop put their own
// (nullptr: nothing) and restore the default.
using Kalender_Laden_Fn = void (*)();
void Kalender_Laden_Setzen(Kalender_Laden_Fn fn);
void Kalender_Laden_Zuruecksetzen();
// Puts the loop back as at program start: the next pass is a first one again, also after
// the end state. The game never calls it; tests of the loop that run in one process do.
void Kalender_Schleife_Zuruecksetzen();

// Calendar actions; 6 ends the active manager's turn (the next turn or the day's matches).
void Kalender_Aktion(int aktion, int wert);
// The short date "d.m.yyyy" of a day (-1 today), with the weekday in front when asked.
const char* Kalender_Datum_Text_Kurz(int tag, int wochentag);
// The debug autopilot, off unless a developer switches it on; computer transfers then
// treat human clubs like computer clubs.
int Kalender_Ist_Autopilot();
void Kalender_Set_Autopilot(int an);
// Fast play while a match is shown (the match bar's hold button).
void Kalender_Set_Spiel_Fast(int an);
int Kalender_Get_Spiel_Fast();
