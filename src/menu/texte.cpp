#include "menu/texte.h"

const char* Texte_Get(int, int) { return ""; }
