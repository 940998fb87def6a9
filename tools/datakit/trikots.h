// The shirt pictures of the 80 designs in the shirt resource file: 13 per design from
// entry 16 + 13 x design, in the sizes the pre-match presentation draws them.
#pragma once
#include "datakit/leinwand.h"

#include <string>

namespace datakit {

struct Groesse_Trikot {
    int w, h;
};

// Picture `offset` (0..12) of a design: 0 the large shirt, 1 (from behind) and 2..6 the
// shirts by size, 7..12 the grey companions of 1..6 whose green is their alpha.
Leinwand trikot_bild(int design, int offset);
Groesse_Trikot trikot_groesse(int offset);

// The other pictures of the pre-match presentation in the same file: 0 the background
// with its perspective pitch, 2 the plaque over it and 3 its alpha, 4 and 6..9 the back
// numbers' strips (number n of 1..50 at y = height - n x cell height), 10..15 the
// shirts' shadows by size (their green is the alpha). Entries 1 and 5 stay empty.
bool praesentation_hat(int eintrag);
// The top-left point of a cell of the presentation's line-up grid (depth column 0..11,
// row 0..6).
void praesentation_zelle(int spalte, int reihe, int& x, int& y);
Leinwand praesentation_bild(int eintrag, const std::string& schriftordner);

} // namespace datakit
