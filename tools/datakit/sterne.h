// The strength stars: a player's strength drawn as gold stars over grey ones, the
// part that his position costs him in a dim red. Every kind comes in the sizes the
// star rows step by (15, 50, 9 and 7 pixels), keyed on colour 0.
#pragma once
#include "datakit/leinwand.h"

namespace datakit {

enum class Sternart {
    voll,          // a whole star
    halb,          // the left half of a star, in a picture only half as wide
    abzug,         // a whole star that is deducted
    halb_abzug,    // the left half, deducted
    grenze,        // left half whole, right half deducted
    hintergrund,   // the grey star the row is laid out on
    hintergrund_1, // the same on light panels: darker, with a light rim
};

// A square picture of `groesse` pixels; the half stars keep only the left
// floor(groesse / 2 + 0.5) columns.
Leinwand stern(Sternart art, int groesse);

} // namespace datakit
