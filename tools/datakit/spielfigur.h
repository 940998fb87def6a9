// The figures of the 2D match view: players, keepers, referee and linesmen, the
// ball, cards and flags, the spectators, drawn as 8-bit palette sprites in the
// colour groups the view recolours, one frame per facing sector and phase. The
// phase counts come from the engine's animation table.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace datakit {

// The art palette: 256 entries of 6-bit R, G, B. Each colour group is a brightness
// ramp around its reference entry; the figures' colours come from the view.
std::array<uint8_t, 768> kunstpalette();

// One drawn frame: palette indices (0 transparent) in a w x h box whose anchor (the
// object's point on the pitch picture) lies at (ax, ay) inside or outside the box.
struct Figurbild {
    int w = 0, h = 0;
    int ax = 0, ay = 0;
    std::vector<uint8_t> px;
};

// Frame [sektor][phase] of an animation (phase 0 .. phase count).
Figurbild animation_bild(int animation, int sektor, int phase);
// Frame of spectator set 0..14.
Figurbild zuschauer_bild(int satz, int sektor, int phase);
// Frames per sector of a spectator set.
int zuschauer_phasen(int satz);

// A palette sprite record: head, row table, rows.
std::vector<uint8_t> rle8_block(const Figurbild& b);

// The bytes of a frame-set entry (type 66): block size, phases, offsets, frames.
// Frames that come out alike share their bytes.
std::vector<uint8_t> framesatz(int phasen, const std::vector<Figurbild>& bilder);
std::vector<uint8_t> animation_framesatz(int animation);
std::vector<uint8_t> zuschauer_framesatz(int satz);

} // namespace datakit
