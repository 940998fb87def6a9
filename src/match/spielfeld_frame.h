// The frame step and the match clock: periods, their start and end.
#pragma once

// Starts the next period of a fixture's match.
void Spielfeld_Halbzeit_Start(int spiel);
