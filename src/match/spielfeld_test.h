// Test seams of the match record: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once

// Whether the kick-offs of a match nobody watches still place its players and the ball
// as a watched match's kick-offs do (1) or leave them where they are (0, the game's way);
// tests play both and compare what they draw.
void Spielfeld_Unbeobachtet_Aufstellen(int an);
