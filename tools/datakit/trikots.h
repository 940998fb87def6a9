// The shirt pictures of the 80 designs in the shirt resource file: 13 per design from
// entry 16 + 13 x design, in the sizes the pre-match presentation draws them.
#pragma once
#include "datakit/leinwand.h"

namespace datakit {

struct Groesse_Trikot {
    int w, h;
};

// Picture `offset` (0..12) of a design: 0 the large shirt, 1 (from behind) and 2..6 the
// shirts by size, 7..12 the grey companions of 1..6 whose green is their alpha.
Leinwand trikot_bild(int design, int offset);
Groesse_Trikot trikot_groesse(int offset);

} // namespace datakit
