// Test seams of the pre-match presentation.
#pragma once
#include "matchview/ankuendigung.h"

// Every shirt drawn on the perspective pitch: its top-left point, its depth column and
// row, the back number and the side; its design and picture (after the design's first)
// and the back number's cell on the presentation.
struct Ankuendigung_Trikot_Info {
    int x, y, tiefe, reihe, nummer, seite;
    int design, bild;
    int nummer_x, nummer_y, nummer_w, nummer_h;
};
using Ankuendigung_Trikot_Fn = void (*)(const Ankuendigung_Trikot_Info& info);
void Ankuendigung_Trikot_Hook_Setzen(Ankuendigung_Trikot_Fn fn);

// The labels of a side (0 home, 1 away) and how many there are.
const Ankuendigung_Etikett* Ankuendigung_Liste(int seite, int* anzahl);
