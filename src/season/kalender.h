// The calendar and the game-state loop that drives the whole game.
#pragma once

// One pass of the game-state loop, once per frame.
int Kalender_Hauptschleife();

// The debug pause switch of IO_Debug_Pause; always off.
int Kalender_Debug_Pause_Aktiv();
