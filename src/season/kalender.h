// The calendar and the game-state loop that drives the whole game.
#pragma once

// One pass of the game-state loop, once per frame.
int Kalender_Hauptschleife();
