// Test seams of the match view: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once

// Forgets (0) or sets (1) that the manager was told of the view's missing resources.
void Spielansicht_Fehlen_Gemeldet_Setzen(int gemeldet);
