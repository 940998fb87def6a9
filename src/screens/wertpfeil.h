// The value arrows of the office screens: one strip of four parts, where the pointer's
// x relative to the strip picks the step (below 30 minus ten, 30..49 minus one, 50..67
// plus one, above 67 plus ten) and the pressed picture of that part.
#pragma once

// The steps for the pointer's x relative to the arrow icon: -10, -1, 1 or 10.
int Wertpfeil_Schritte(int dx);
// The pressed picture of the part under the pointer: 24110 minus ten, 24111 minus one,
// 24113 plus one, 24112 plus ten.
int Wertpfeil_Bild(int dx);
// The value moved by the part under the pointer and clamped to its limits.
int Wertpfeil_Wert(int wert, int dx, int schritt, int min, int max);
