// Fonts: the table of 17 fonts loaded at start-up.
#pragma once

// Loads count fonts from the given resource-file table entry, starting at entry first.
int Font_Alle_Laden(int resdatei, int first, int count);
void Font_Alle_Befreien();
