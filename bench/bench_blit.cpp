// Blitter throughput on the full 800 x 600 565 screen, in pixels per second
// ("pixels/s", M = mega, G = giga): our copy, colour-key, alpha-plane, translucent and
// tint blits and a field of run-length sprites, each beside SDL_BlitSurface doing the
// same operation where SDL has one (copy; colour key; a constant alpha; a colour key
// with a constant alpha; a per-pixel alpha, which SDL reads from an ARGB source), and
// beside memcpy of the same bytes. Then the pieces of a menu's frame: the keyed copy of
// its big icon picture, a screen's glyphs and the fingerprint of a list's column header.
#include "gfx/blit.h"
#include "gfx/gfx.h"
#include "gfx/gfx_test.h"
#include "gfx/rastport.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int W = 800, H = 600;
constexpr double PIXELS = double(W) * H;

// A picture with a quarter of its pixels 0 (the key) in runs, the rest varied.
void picture(uint16_t* p, int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool hole = ((x / 7 + y / 5 + seed) % 4) == 0;
            p[y * w + x] = hole ? 0 : static_cast<uint16_t>(rng() | 1);
        }
}

struct Screens {
    Rastport* src;
    Rastport* dst;
    Screens()
    {
        src = Rastport_Erzeugen(W, H, 16, 0, 0);
        dst = Rastport_Erzeugen(W, H, 16, 0, 0);
        picture(static_cast<uint16_t*>(src->bitmap->pixels), W, H, 1);
        picture(static_cast<uint16_t*>(dst->bitmap->pixels), W, H, 2);
        src->alpha = static_cast<uint8_t*>(std::malloc(size_t(W) * H));
        std::mt19937 rng(5);
        for (int i = 0; i < W * H; ++i) {
            const unsigned v = rng() % 4;
            src->alpha[i] = v == 0 ? 0 : v == 1 ? 255 : static_cast<uint8_t>(rng());
        }
    }
    ~Screens()
    {
        std::free(src->alpha);
        src->alpha = nullptr;
        Rastport_Befreien(src);
        Rastport_Befreien(dst);
    }
};

void rate(benchmark::State& state, double pixels_per_iteration)
{
    state.counters["pixels/s"] =
        benchmark::Counter(pixels_per_iteration * double(state.iterations()), benchmark::Counter::kIsRate);
}

void run(benchmark::State& state, const Blit_Parameter* o)
{
    Screens s;
    for (auto _ : state) {
        Blit_Draw(s.src, 0, 0, -1, -1, s.dst, 0, 0, o);
        benchmark::ClobberMemory();
    }
    rate(state, PIXELS);
}

void Tessarol_Copy(benchmark::State& state) { run(state, Blit_Preset[0]); }
void Tessarol_ColourKey(benchmark::State& state) { run(state, Blit_Preset[1]); }
void Tessarol_AlphaPlane(benchmark::State& state) { run(state, Blit_Preset[8]); }
void Tessarol_KeyAlphaPlane(benchmark::State& state) { run(state, Blit_Preset[7]); }
void Tessarol_Tint(benchmark::State& state)
{
    static Blit_Parameter tint{.tint = 1, .level = 64, .colour = 0x1234};
    run(state, &tint);
}

// The menus' translucent drawing at level 50 (alpha 127): key 0 stays, the rest mixes.
void Tessarol_Translucent(benchmark::State& state)
{
    Screens s;
    uint8_t* plane = s.src->alpha;
    s.src->alpha = nullptr; // the menus' pictures carry no plane: the level decides
    for (auto _ : state) {
        Gfx_Blit_Transparent(s.src, 0, 0, -1, -1, s.dst, 0, 0, 50);
        benchmark::ClobberMemory();
    }
    s.src->alpha = plane;
    rate(state, PIXELS);
}

// The whole picture mixed at level 50 (alpha 127), key colour included.
void Tessarol_ConstantAlpha(benchmark::State& state)
{
    Screens s;
    uint8_t* plane = s.src->alpha;
    s.src->alpha = nullptr;
    for (auto _ : state) {
        Gfx_Blit_Alpha(s.src, 0, 0, -1, -1, s.dst, 0, 0, 50);
        benchmark::ClobberMemory();
    }
    s.src->alpha = plane;
    rate(state, PIXELS);
}

void Memcpy_Screen(benchmark::State& state)
{
    std::vector<uint16_t> a(size_t(W) * H, 1), b(size_t(W) * H, 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * 2);
        benchmark::ClobberMemory();
    }
    rate(state, PIXELS);
}

// A field of 300 figures of 24 x 40, mirrored every other one, inside the screen.
void Tessarol_SpriteField(benchmark::State& state)
{
    constexpr int SW = 24, SH = 40, N = 300;
    std::vector<uint16_t> pic(SW * SH);
    picture(pic.data(), SW, SH, 3);
    Rastport* sprite = Rastport_Erzeugen(SW, SH, 16, 1, 0);
    uint32_t size = 0;
    sprite->rle = RLE_Block_Erzeugen16(pic.data(), SW, SH, &size);
    sprite->rle_size = size;
    Rastport* mirrored = Rastport_Erzeugen(SW, SH, 16, 1, 0);
    mirrored->rle = RLE_Block_Erzeugen16(pic.data(), SW, SH, &size);
    mirrored->rle_size = size;
    mirrored->rle[20] = 1;
    Screens s;
    std::mt19937 rng(9);
    std::vector<std::pair<int, int>> at(N);
    for (auto& p : at) p = {int(rng() % (W - SW)), int(rng() % (H - SH))};
    for (auto _ : state) {
        for (int i = 0; i < N; ++i)
            Blit_Draw(i & 1 ? mirrored : sprite, 0, 0, -1, -1, s.dst, at[i].first, at[i].second, Blit_Preset[5]);
        benchmark::ClobberMemory();
    }
    rate(state, double(N) * SW * SH);
    Rastport_Befreien(sprite);
    Rastport_Befreien(mirrored);
}

// The office's big icon picture (596 x 440) with key 0 onto the screen, at an odd place.
void Tessarol_ColourKeyIcons(benchmark::State& state)
{
    Screens s;
    for (auto _ : state) {
        Blit_Draw(s.src, 3, 5, 596, 440, s.dst, 101, 77, Blit_Preset[1]);
        benchmark::ClobberMemory();
    }
    rate(state, 596.0 * 440);
}

// A screen's text: 600 glyphs of 4 to 11 pixels by 14 from a coverage atlas in rows
// over the screen.
void Tessarol_Glyphs(benchmark::State& state)
{
    constexpr int GH = 14, N = 600;
    int breite[8], von[8], aw = 0;
    for (int i = 0; i < 8; ++i) {
        breite[i] = 4 + i;
        von[i] = aw;
        aw += breite[i];
    }
    Rastport* atlas = Rastport_Erzeugen(aw, GH, 16, 0, 0);
    atlas->alpha = static_cast<uint8_t*>(std::malloc(size_t(aw) * GH));
    // Each glyph: two stems and two bars, covered, their neighbours half covered, empty
    // rows above and below.
    for (int g = 0; g < 8; ++g)
        for (int y = 0; y < GH; ++y)
            for (int x = 0; x < breite[g]; ++x) {
                auto strich = [&](int cx, int cy) {
                    return cy >= 2 && cy < GH - 2 && (cx == 1 || cx == breite[g] - 2 || cy == 3 || cy == 8);
                };
                uint8_t c = 0;
                if (strich(x, y))
                    c = 255;
                else if (strich(x - 1, y) || strich(x + 1, y) || strich(x, y - 1) || strich(x, y + 1))
                    c = static_cast<uint8_t>(60 + 20 * ((x + y) % 5));
                atlas->alpha[y * aw + von[g] + x] = c;
            }
    Screens s;
    double pixels = 0;
    for (int i = 0; i < N; ++i) pixels += breite[i % 8] * GH;
    for (auto _ : state) {
        int x = 10, y = 20;
        for (int i = 0; i < N; ++i) {
            const int g = (i * 5) % 8;
            Blit_Draw(atlas, von[g], 0, breite[g], GH, s.dst, x, y, Blit_Preset[3]);
            x += breite[g] + 1;
            if (x > W - 20) {
                x = 10;
                y += GH + 2;
            }
        }
        benchmark::ClobberMemory();
    }
    rate(state, pixels);
    std::free(atlas->alpha);
    atlas->alpha = nullptr;
    Rastport_Befreien(atlas);
}

// The fingerprint of a list's column header (596 x 17) the cache of text effects takes
// every frame.
void Tessarol_AreaFingerprint(benchmark::State& state)
{
    Screens s;
    for (auto _ : state) benchmark::DoNotOptimize(Gfx_Flaechen_Abdruck(s.dst, 101, 77, 596, 17));
    rate(state, 596.0 * 17);
}

// SDL's surfaces holding the very pictures of Screens, so that both blitters draw the
// same pixels (the key's runs, the alpha plane's mix) onto the same screen.
struct SdlScreens {
    Screens ours;
    SDL_Surface* src;
    SDL_Surface* dst;
    SdlScreens()
    {
        src = SDL_CreateRGBSurfaceWithFormat(0, W, H, 16, SDL_PIXELFORMAT_RGB565);
        dst = SDL_CreateRGBSurfaceWithFormat(0, W, H, 16, SDL_PIXELFORMAT_RGB565);
        kopieren(ours.src, src);
        kopieren(ours.dst, dst);
    }
    ~SdlScreens()
    {
        SDL_FreeSurface(src);
        SDL_FreeSurface(dst);
    }
    static void kopieren(const Rastport* von, SDL_Surface* nach)
    {
        for (int y = 0; y < H; ++y)
            std::memcpy(static_cast<uint8_t*>(nach->pixels) + y * nach->pitch,
                        static_cast<const uint16_t*>(von->bitmap->pixels) + y * W, size_t(W) * 2);
    }
    // Our source picture with its alpha plane as ARGB8888, SDL's form of a per-pixel alpha.
    SDL_Surface* argb() const
    {
        SDL_Surface* a = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        const auto* p = static_cast<const uint16_t*>(ours.src->bitmap->pixels);
        for (int y = 0; y < H; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(a->pixels) + y * a->pitch);
            for (int x = 0; x < W; ++x) {
                const uint32_t c = p[y * W + x];
                const uint32_t r = (c >> 11) << 3, g = ((c >> 5) & 63) << 2, b = (c & 31) << 3;
                row[x] = uint32_t(ours.src->alpha[y * W + x]) << 24 | r << 16 | g << 8 | b;
            }
        }
        return a;
    }
};

void sdl_run(benchmark::State& state, SdlScreens& s)
{
    for (auto _ : state) {
        SDL_BlitSurface(s.src, nullptr, s.dst, nullptr);
        benchmark::ClobberMemory();
    }
    rate(state, PIXELS);
}

void SDL_Copy(benchmark::State& state)
{
    SdlScreens s;
    SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_NONE);
    sdl_run(state, s);
}
void SDL_ColourKey(benchmark::State& state)
{
    SdlScreens s;
    SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_NONE);
    SDL_SetColorKey(s.src, SDL_TRUE, 0);
    sdl_run(state, s);
}
// 565 carries no alpha channel: SDL's alpha blit on it is the surface's constant alpha,
// the operation of Tessarol_ConstantAlpha.
void SDL_ConstantAlpha(benchmark::State& state)
{
    SdlScreens s;
    SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(s.src, 127);
    sdl_run(state, s);
}
// Colour key 0 and a constant alpha: the operation of Tessarol_Translucent.
void SDL_Translucent(benchmark::State& state)
{
    SdlScreens s;
    SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_BLEND);
    SDL_SetColorKey(s.src, SDL_TRUE, 0);
    SDL_SetSurfaceAlphaMod(s.src, 127);
    sdl_run(state, s);
}
// A per-pixel alpha blended onto 565: SDL takes it from an ARGB8888 source, the
// operation of Tessarol_AlphaPlane (our picture and its alpha plane).
void SDL_PixelAlpha(benchmark::State& state)
{
    SdlScreens s;
    SDL_Surface* argb = s.argb();
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_BlitSurface(argb, nullptr, s.dst, nullptr);
        benchmark::ClobberMemory();
    }
    rate(state, PIXELS);
    SDL_FreeSurface(argb);
}

} // namespace

BENCHMARK(Memcpy_Screen);
BENCHMARK(Tessarol_Copy);
BENCHMARK(SDL_Copy);
BENCHMARK(Tessarol_ColourKey);
BENCHMARK(Tessarol_ColourKeyIcons);
BENCHMARK(SDL_ColourKey);
BENCHMARK(Tessarol_AlphaPlane);
BENCHMARK(Tessarol_KeyAlphaPlane);
BENCHMARK(SDL_PixelAlpha);
BENCHMARK(Tessarol_ConstantAlpha);
BENCHMARK(SDL_ConstantAlpha);
BENCHMARK(Tessarol_Translucent);
BENCHMARK(SDL_Translucent);
BENCHMARK(Tessarol_Tint);
BENCHMARK(Tessarol_SpriteField);
BENCHMARK(Tessarol_Glyphs);
BENCHMARK(Tessarol_AreaFingerprint);
