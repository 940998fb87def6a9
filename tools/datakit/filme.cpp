#include "datakit/filme.h"

#include "datakit/kunst.h"
#include "datakit/lager.h"
#include "datakit/spielstart.h"
#include "datakit/training.h"
#include "os/os_movie.h"
#include "platform/res.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace datakit {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr int W = BUERO_BREITE, H = BUERO_HOEHE;

// The window pane, where the sky moves behind the frame.
constexpr int FX0 = 10, FY0 = 10, FX1 = 34, FY1 = 36;
// The clouds repeat every PERIODE pixels and drift one period per loop.
constexpr int PERIODE = 48;

float glatt(float a, float b, float x)
{
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Value noise on a lattice of `zelle` pixels that wraps every PERIODE pixels across.
float rauschen_ring(float x, float y, int zelle, uint32_t seed)
{
    const int n = PERIODE / zelle;
    float gx = x / zelle, gy = y / zelle;
    int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    float fx = gx - ix, fy = gy - iy;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto r = [&](int a, int b) { return rauschen(((a % n) + n) % n, b, seed); };
    float oben = r(ix, iy) + (r(ix + 1, iy) - r(ix, iy)) * fx;
    float unten = r(ix, iy + 1) + (r(ix + 1, iy + 1) - r(ix, iy + 1)) * fx;
    return oben + (unten - oben) * fy;
}

// The wall takes a tone of the competition; the sky is day, late afternoon or dusk.
Farbe wandton(int p)
{
    static const std::array<Farbe, 10> toene = {rgb(52, 92, 120), rgb(96, 70, 60),  rgb(62, 96, 76),
                                                rgb(92, 74, 110), rgb(110, 96, 62), rgb(56, 78, 104),
                                                rgb(108, 62, 70), rgb(60, 98, 98),  rgb(84, 84, 92),
                                                rgb(70, 72, 118)};
    return mischen(farbe::schiefer_hell, toene[static_cast<size_t>(p % 10)], 0.6f);
}

struct Himmel {
    Farbe oben, unten, wolke;
};

Himmel himmel(int p)
{
    switch (p % 3) {
    case 0: return {rgb(84, 144, 212), rgb(168, 206, 238), rgb(250, 252, 255)};
    case 1: return {rgb(110, 132, 196), rgb(238, 196, 150), rgb(255, 236, 214)};
    default: return {rgb(44, 54, 104), rgb(196, 118, 108), rgb(214, 176, 180)};
    }
}

// A picture shrunk by area sampling, weighted by coverage.
Leinwand verkleinert(const Leinwand& q, int w, int h)
{
    Leinwand z(w, h);
    constexpr int S = 5;
    const float kx = static_cast<float>(q.breite()) / w, ky = static_cast<float>(q.hoehe()) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < S; ++j)
                for (int i = 0; i < S; ++i) {
                    int sx = std::min(q.breite() - 1, static_cast<int>((x + (i + 0.5f) / S) * kx));
                    int sy = std::min(q.hoehe() - 1, static_cast<int>((y + (j + 0.5f) / S) * ky));
                    const Farbe& c = q.at(sx, sy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            if (a > 0) z.at(x, y) = {r / a, g / a, b / a, a / (S * S)};
        }
    return z;
}

// Everything that stands still: wall, window frame (the pane left open), clock face,
// shelf with the competition's trophy, desk and papers.
Leinwand buero_grund(int p)
{
    using namespace farbe;
    Leinwand l(W, H);
    Farbe wand = wandton(p);
    l.fuellen(senkrecht(heller(wand, 0.12f), dunkler(wand, 0.25f), 0, 48));
    // A faint vertical stripe in the wallpaper.
    l.form([](float, float) { return -1.0f; },
           [](float x, float) { return Farbe{1, 1, 1, (static_cast<int>(x) / 4) % 2 ? 0.035f : 0.0f}; }, 0, 0, W, 46);
    // The pane is cut out so that the sky shows through.
    for (int y = FY0; y < FY1; ++y)
        for (int x = FX0; x < FX1; ++x) l.at(x, y) = {0, 0, 0, 0};
    Farbe rahmen_farbe = rgb(214, 218, 224);
    l.schatten([](float x, float y) { return sd_rundrechteck(x, y, 8, 8, 36, 38, 1); }, 1, 1.5f, 1.5f, 0.35f, 8, 8, 36,
               38);
    l.rahmen(8, 8, 36, 38, 1, 2.5f, rahmen_farbe);
    l.linie(22, FY0, 22, FY1, 1.5f, rahmen_farbe);
    l.linie(FX0, 23, FX1, 23, 1.5f, rahmen_farbe);
    l.rundrechteck(6, 37, 38, 40, 1, senkrecht(weiss, rgb(170, 176, 186), 37, 40));

    // Clock.
    l.schatten([](float x, float y) { return sd_kreis(x, y, 54, 15, 8.5f); }, 0.8f, 1.2f, 1.5f, 0.4f, 44, 5, 64, 25);
    l.kreis(54, 15, 8.5f, rgb(30, 34, 42));
    l.kreis(54, 15, 7.2f, rgb(246, 244, 236));
    for (int i = 0; i < 12; ++i) {
        float a = i * PI / 6, r0 = i % 3 ? 5.9f : 5.0f;
        l.linie(54 + r0 * std::sin(a), 15 - r0 * std::cos(a), 54 + 6.6f * std::sin(a), 15 - 6.6f * std::cos(a),
                i % 3 ? 0.6f : 1.0f, rgb(70, 74, 82));
    }
    // The hour hand stands still within a loop; each competition has its own hour.
    float stunde = ((p * 5) % 12) * PI / 6 + PI / 12;
    l.linie(54, 15, 54 + 3.6f * std::sin(stunde), 15 - 3.6f * std::cos(stunde), 1.4f, rgb(30, 34, 42));

    // Shelf with the trophy of the competition.
    l.einsetzen(verkleinert(pokal(p), 17, 17), 46, 24);
    l.schatten([](float x, float y) { return sd_rundrechteck(x, y, 42, 40, 68, 42.5f, 0.5f); }, 0, 1.5f, 1.2f, 0.4f, 42,
               40, 68, 43);
    l.rundrechteck(42, 40, 68, 42.5f, 0.5f, senkrecht(rgb(150, 110, 74), rgb(104, 72, 46), 40, 42.5f));

    // Desk: the top in light wood, the front darker with a drawer.
    l.rundrechteck(0, 47, W, 52, 0, senkrecht(rgb(170, 124, 84), rgb(138, 98, 64), 47, 52));
    l.linie(0, 47.3f, W, 47.3f, 0.8f, mit_alpha(weiss, 0.35f));
    l.rundrechteck(0, 52, W, H, 0, senkrecht(rgb(104, 70, 44), rgb(64, 42, 28), 52, H));
    l.linie(0, 52.5f, W, 52.5f, 1.0f, mit_alpha(rgb(0, 0, 0), 0.45f));
    l.rahmen(14, 56, 56, 66, 1.5f, 1.0f, rgb(52, 34, 22));
    l.rundrechteck(31, 59.5f, 39, 61.5f, 1, gold);

    // Papers on the desk, the top sheet with a few lines of text.
    l.polygon({8, 51, 28, 51, 31, 46.5f, 11, 46.5f}, rgb(206, 208, 212));
    l.polygon({10, 50.5f, 29, 50, 30.5f, 45, 12, 45.5f}, rgb(236, 238, 240));
    for (int i = 0; i < 3; ++i) {
        float y = 46.6f + i * 1.3f;
        l.linie(13.5f - i * 0.35f, y, 25.5f - i * 0.35f - (i == 2 ? 4 : 0), y - 0.05f, 0.5f, rgb(120, 128, 140));
    }
    // The mug in the tone of the competition.
    Farbe becher = mischen(wand, akzent_hell, 0.35f);
    l.ring(41.5f, 44.5f, 2.2f, 1.0f, dunkler(becher, 0.2f));
    l.rundrechteck(34, 41, 40, 48.5f, 1.2f, senkrecht(heller(becher, 0.25f), dunkler(becher, 0.2f), 41, 48.5f));
    l.form([](float x, float y) { return sd_ellipse(x, y, 37, 41.2f, 2.6f, 0.7f); }, rgb(60, 36, 24), 33, 40, 41, 43);
    return l;
}

// The rounded plate the film sits in: the header's dark band in the corners, a dark
// rim and the teal line of the badge it plays over. Opaque outside, open inside.
Leinwand buero_rahmen()
{
    using namespace farbe;
    Leinwand l(W, H);
    Leinwand grund(W, H);
    grund.fuellen(senkrecht(rgb(10, 16, 26), rgb(22, 32, 48), 0, 76));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float d = sd_rundrechteck(x + 0.5f, y + 0.5f, 3, 3, W - 3, H - 3, 8);
            Farbe c = grund.at(x, y);
            c.a = std::clamp(0.5f + d, 0.0f, 1.0f);
            l.at(x, y) = c;
        }
    l.rahmen(1, 1, W - 1, H - 1, 10, 2.5f, rgb(4, 8, 12));
    l.rahmen(2.5f, 2.5f, W - 2.5f, H - 2.5f, 8.5f, 1.2f, akzent_hell);
    return l;
}

} // namespace

Leinwand buero_bild(int p, int bild)
{
    static int grund_p = -1;
    static Leinwand grund(W, H);
    static const Leinwand rahmen = buero_rahmen();
    if (grund_p != p) {
        grund = buero_grund(p);
        grund_p = p;
    }
    // The loop's phase: frame BUERO_BILDER + 1 would be frame 1 again.
    const float t = static_cast<float>((bild - 1) % BUERO_BILDER) / BUERO_BILDER;
    Leinwand l(W, H);

    // Sky and drifting clouds behind the pane.
    Himmel h = himmel(p);
    const float zug = t * PERIODE;
    const uint32_t saat = 7000u + static_cast<uint32_t>(p);
    for (int y = FY0; y < FY1; ++y)
        for (int x = FX0; x < FX1; ++x) {
            float v = static_cast<float>(y - FY0) / (FY1 - FY0);
            Farbe c = mischen(h.oben, h.unten, v);
            float wx = x - zug;
            float dichte = 0.65f * rauschen_ring(wx, y * 1.8f, 12, saat) + 0.35f * rauschen_ring(wx, y * 1.8f, 6, saat + 1);
            float wolke = glatt(0.5f, 0.72f, dichte) * (1.0f - 0.6f * v);
            c = mischen(c, h.wolke, wolke * 0.9f);
            l.at(x, y) = c;
        }
    l.einsetzen(grund, 0, 0);

    // The minute hand goes round once per loop.
    float minute = t * 2 * PI;
    l.linie(54, 15, 54 + 5.6f * std::sin(minute), 15 - 5.6f * std::cos(minute), 0.9f, rgb(30, 34, 42));
    l.kreis(54, 15, 1.1f, rgb(190, 48, 40));

    // Steam from the mug: three puffs rising and fading, a third of a loop apart.
    for (int k = 0; k < 3; ++k) {
        float ph = std::fmod(t + k / 3.0f, 1.0f);
        float y = 40.0f - ph * 13;
        float x = 37.0f + 1.6f * std::sin(ph * 2 * PI + k * 2.1f);
        float a = 0.42f * (1 - ph) * std::min(1.0f, ph * 5);
        l.kreis(x, y, 1.3f + ph * 2.2f, mit_alpha(farbe::weiss, a));
    }

    // The top sheet's corner lifts twice a loop in the draught from the window.
    float hub = 0.5f - 0.5f * std::cos(t * 4 * PI);
    if (hub > 0.05f) {
        float hy = 45 - 2.6f * hub;
        l.polygon({26.5f, 45.1f, 30.5f, 45, 29.6f, 47.2f}, mit_alpha(rgb(0, 0, 0), 0.22f * hub));
        l.polygon({26.5f, 45.1f, 30.5f, hy, 29.6f, 47.2f - 1.2f * hub}, rgb(246, 247, 249));
    }

    l.einsetzen(rahmen, 0, 0);
    return l;
}

bool animationen_bauen(const std::string& pfad)
{
    const std::string tmp = pfad + ".film.avi";
    std::vector<std::vector<char>> filme(FILM_EINTRAEGE);
    bool ok = true;
    // The camps' films (entries 0..7) and the learned-attribute film.
    auto film = [&](int eintrag, int w, int h, int rate, int bilder, auto zeichnen) {
        ok = ok && Os_Movie_Encode(tmp.c_str(), w, h, rate, bilder, 12, [&](int bild, uint16_t* px) {
            auto b = zeichnen(bild).rgb565();
            std::copy(b.begin(), b.end(), px);
        });
        std::ifstream in(tmp, std::ios::binary);
        filme[static_cast<size_t>(eintrag)].assign(std::istreambuf_iterator<char>(in), {});
        ok = ok && !filme[static_cast<size_t>(eintrag)].empty();
    };
    for (int k = 0; k < LAGER_ANZAHL; ++k)
        film(k, LAGER_FILM_BREITE, LAGER_FILM_HOEHE, LAGER_FILM_RATE, LAGER_FILM_BILDER,
             [k](int bild) { return lager_film_bild(k, bild); });
    film(FILM_ATTRIBUT, GELERNT_BREITE, GELERNT_HOEHE, GELERNT_RATE, GELERNT_BILDER, gelernt_film_bild);
    for (int p = 0; p < FILM_BUERO_ANZAHL && ok; ++p) {
        ok = Os_Movie_Encode(tmp.c_str(), W, H, BUERO_RATE, BUERO_BILDER, 12, [p](int bild, uint16_t* px) {
            auto b = buero_bild(p, bild).rgb565();
            std::copy(b.begin(), b.end(), px);
        });
        std::ifstream in(tmp, std::ios::binary);
        filme[static_cast<size_t>(FILM_BUERO_ERSTER + p)].assign(std::istreambuf_iterator<char>(in), {});
        ok = ok && !filme[static_cast<size_t>(FILM_BUERO_ERSTER + p)].empty();
    }
    for (int k = 0; k < FILM_ASSISTENT_ANZAHL && ok; ++k) {
        const int w = assistent_film_breite(k), h = assistent_film_hoehe(k);
        ok = Os_Movie_Encode(tmp.c_str(), w, h, ASSISTENT_RATE, ASSISTENT_BILDER, 12, [k](int bild, uint16_t* px) {
            auto b = assistent_film_bild(k, bild).rgb565();
            std::copy(b.begin(), b.end(), px);
        });
        std::ifstream in(tmp, std::ios::binary);
        std::vector<char>& film = filme[static_cast<size_t>(FILM_ASSISTENT_ERSTER + k)];
        film.assign(std::istreambuf_iterator<char>(in), {});
        ok = ok && !film.empty();
    }
    for (int e = SITZUNG_FILM_ERSTER; e <= SITZUNG_FILM_LETZTER && ok; ++e) {
        ok = Os_Movie_Encode(tmp.c_str(), SITZUNG_FILM_BREITE, SITZUNG_FILM_HOEHE, SITZUNG_FILM_RATE,
                             sitzung_film_bilder(e), 12, [e](int bild, uint16_t* px) {
                                 auto b = sitzung_film_bild(e, bild).rgb565();
                                 std::copy(b.begin(), b.end(), px);
                             });
        std::ifstream in(tmp, std::ios::binary);
        std::vector<char>& film = filme[static_cast<size_t>(e)];
        film.assign(std::istreambuf_iterator<char>(in), {});
        ok = ok && !film.empty();
    }
    std::remove(tmp.c_str());
    if (!ok) return false;
    std::vector<Res_Quelle> eintraege;
    for (const auto& f : filme) eintraege.push_back({f.empty() ? nullptr : f.data(), f.size()});
    return Res_Write(pfad.c_str(), false, eintraege.data(), static_cast<int>(eintraege.size())) == 1;
}

} // namespace datakit
