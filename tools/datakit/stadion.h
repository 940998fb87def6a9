// The stadium of the 2D match view: pitch pictures per style at full and half size,
// their markings, the stands in their models, goals, weather, shirt numbers, markers,
// the advertising boards, the score banners and digit strips and the control bar.
#pragma once
#include "datakit/leinwand.h"

#include <array>
#include <cstdint>
#include <vector>

namespace datakit {

// A 16-bit sprite: 5-6-5 pixels (0 transparent) in a w x h box whose anchor lies at
// (ax, ay) of the box; w = 0 is an entry without a sprite.
struct Sprite16 {
    int w = 0, h = 0;
    int ax = 0, ay = 0;
    std::vector<uint16_t> px;
};

// The stadium sprite file, entries 0..STADION_SPRITES-1.
constexpr int STADION_SPRITES = 146;
Sprite16 stadion_sprite(int eintrag);

// Pitch background of a style (0..6) as 5-6-5 pixels: 3610 x 980 and 1805 x 490.
std::array<std::vector<uint16_t>, 2> rasen_hintergrund(int stil);
// The markings (entries 0, 2, 4 full size; 1, 3, 5 half size), picture-sized sprites.
Sprite16 rasen_markierung(int eintrag);
// Stand place 0..5 in model 0..4 as a picture-sized sprite (w = 0: no stand there).
Sprite16 tribuene(int platz, int modell);

// Advertising boards: kind 0 (along the goal lines) and 1 (along the touchlines);
// advertisement -1 is the empty work picture of the roll.
Leinwand bande(int art, int werbung);

// The stadium menu: control bar, the two banner bases, the bar buttons (off, then on)
// and the score digit strips.
Leinwand stadion_leiste();
Leinwand stadion_banner(bool breit);
Leinwand stadion_leisten_knopf(int i, bool an);
Leinwand ziffernstreifen(bool gross);

} // namespace datakit
