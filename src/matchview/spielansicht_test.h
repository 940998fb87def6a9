// Test seams of the match view: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once

// Forgets (0) or sets (1) that the manager was told of the view's missing resources.
void Spielansicht_Fehlen_Gemeldet_Setzen(int gemeldet);

// Called with every name label the scene draws: the player's object number and the label's
// screen rectangle.
using Spielansicht_Schild_Fn = void (*)(int objekt, int x, int y, int w, int h);
void Spielansicht_Schild_Hook_Setzen(Spielansicht_Schild_Fn fn);
