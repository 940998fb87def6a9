// Screen texts: 27 sections of 200 texts read from the screen-text files.
#pragma once

// Entry of a section; an empty text when it is missing.
const char* Texte_Get(int section, int entry);
