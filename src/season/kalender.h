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
