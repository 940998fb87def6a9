// Test seams of the match record: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once

// Whether a match nobody watches is still set up whole (1): its players' strengths worked
// out, the first duel pass fought and both sides placed at its kick-offs, as for a watched
// match; 0 (the game's way) leaves that out. Tests play both and compare what they draw.
void Spielfeld_Unbeobachtet_Ganz(int an);
