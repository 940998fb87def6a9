// Resource files, fonts and scratch directories built inside the tests.
#pragma once
#include "gfx/font.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A scratch directory removed with the test.
struct Res_Temp_Dir {
    std::filesystem::path dir;
    Res_Temp_Dir()
    {
        static int counter = 0;
        auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("tessarol_res_" + std::string(info ? info->name() : "x") + "_" + std::to_string(::getpid()) + "_" +
               std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Res_Temp_Dir()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
};

inline void write_bytes(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> read_bytes(const std::string& name)
{
    std::ifstream f(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// A rastport of the depth with pixel (x, y) = f(x, y).
template <typename F> Rastport* make_pattern(int w, int h, int depth, F f)
{
    Rastport* rp = Rastport_Erzeugen(w, h, depth, 0, 0);
    if (!rp || !rp->bitmap) return rp;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (depth == 8)
                static_cast<uint8_t*>(rp->bitmap->pixels)[y * w + x] = static_cast<uint8_t>(f(x, y));
            else
                static_cast<uint16_t*>(rp->bitmap->pixels)[y * w + x] = static_cast<uint16_t>(f(x, y));
        }
    return rp;
}

inline uint16_t pixel16(const Rastport* rp, int x, int y)
{
    return static_cast<const uint16_t*>(rp->bitmap->pixels)[y * rp->width + x];
}

// A font whose glyph for character c (index c - 32) is `widths[c]` columns wide and
// fully set (value `ink`) over rows 1 .. h-2 of a strip of height h; glyphs lie side
// by side in code order. Characters not listed have width 0.
inline FONT* make_font(const std::vector<std::pair<unsigned char, int>>& widths, int h = 8, int depth = 16,
                       uint16_t ink = 0x1234)
{
    FONT* font = Font_Erzeugen();
    int x = 0;
    for (auto [c, w] : widths) {
        font->x_offset[c - 32] = x;
        font->width[c - 32] = w;
        x += w;
    }
    font->ascent = h - 2;
    font->glyphs = make_pattern(x > 0 ? x : 1, h, depth, [&](int, int y) { return y >= 1 && y <= h - 2 ? ink : 0; });
    return font;
}
