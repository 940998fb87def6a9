// Small rastports for the drawing tests.
#pragma once
#include "gfx/rastport.h"

#include <cstdint>
#include <cstring>
#include <vector>

inline Rastport* make_rp(int w, int h, int depth, const std::vector<uint16_t>& pixels = {})
{
    Rastport* rp = Rastport_Erzeugen(w, h, depth, 0, 0);
    if (rp && rp->bitmap) {
        std::memset(rp->bitmap->pixels, 0, rp->bitmap->raw_size);
        if (!pixels.empty()) std::memcpy(rp->bitmap->pixels, pixels.data(), pixels.size() * 2);
    }
    return rp;
}

inline uint16_t* px(Rastport* rp) { return static_cast<uint16_t*>(rp->bitmap->pixels); }
inline uint16_t at(Rastport* rp, int x, int y) { return px(rp)[y * rp->width + x]; }

inline void fill(Rastport* rp, uint16_t v)
{
    for (int i = 0; i < rp->width * rp->height; ++i) px(rp)[i] = v;
}

// A tiny deterministic generator for pixel and alpha values.
struct Lcg {
    uint32_t s = 12345;
    uint32_t next()
    {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
};

// Channels of a pixel in the given format: {r, g, b} and their maxima.
struct Fmt {
    int depth, rs, gbits;
    int r(uint16_t p) const { return (p >> rs) & 31; }
    int g(uint16_t p) const { return (p >> 5) & ((1 << gbits) - 1); }
    int b(uint16_t p) const { return p & 31; }
    int gmax() const { return (1 << gbits) - 1; }
    uint16_t make(int r, int g, int b) const { return static_cast<uint16_t>((r << rs) | (g << 5) | b); }
    uint16_t mask() const { return depth == 16 ? 0xFFFF : 0x7FFF; }
};
constexpr Fmt F565{16, 11, 6};
constexpr Fmt F555{15, 10, 5};
