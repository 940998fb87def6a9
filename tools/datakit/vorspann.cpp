#include "datakit/vorspann.h"

#include "datakit/kunst.h"
#include "datakit/schrift.h"
#include "os/os_movie.h"
#include "os/os_text.h"
#include "platform/sys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace datakit {

namespace {

constexpr int W = VORSPANN_BREITE, H = VORSPANN_HOEHE;
constexpr std::array<int, VORSPANN_FILME> BILDER = {40, 50, 50, 40};

float klemmen(float t) { return std::clamp(t, 0.0f, 1.0f); }
// 0 before frame a, 1 from frame b on, eased between.
float rampe(int bild, float a, float b)
{
    const float t = klemmen((static_cast<float>(bild) - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// ---- text --------------------------------------------------------------------------

// Lays the picture over the surface at (x, y) at the given opacity.
void ueberlagern(Leinwand& ziel, const Leinwand& q, int x, int y, float deckkraft)
{
    if (deckkraft <= 0) return;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(ziel.breite(), x + q.breite()), y1 = std::min(ziel.hoehe(), y + q.hoehe());
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
            const Farbe& s = q.at(xx - x, yy - y);
            const float a = s.a * deckkraft;
            if (a <= 0) continue;
            Farbe& d = ziel.at(xx, yy);
            d.r += (s.r - d.r) * a;
            d.g += (s.g - d.g) * a;
            d.b += (s.b - d.b) * a;
        }
}

// Darkens the whole picture toward black: 0 leaves it, 1 is black.
void abblenden(Leinwand& l, float schwarz)
{
    if (schwarz <= 0) return;
    const float k = 1 - klemmen(schwarz);
    for (int y = 0; y < l.hoehe(); ++y)
        for (int x = 0; x < l.breite(); ++x) {
            Farbe& c = l.at(x, y);
            c.r *= k;
            c.g *= k;
            c.b *= k;
        }
}

// ---- the grounds -------------------------------------------------------------------

// Dark blue, lighter toward a glow at (gx, gy).
Leinwand dunkler_grund(float gx, float gy, Farbe schein)
{
    Leinwand l(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float d = std::hypot((x - gx) / 520.0f, (y - gy) / 390.0f);
            Farbe c = mischen(farbe::navy, farbe::nacht, klemmen(d));
            c = mischen(c, schein, 0.22f * klemmen(1 - d * 1.6f));
            l.at(x, y) = c;
        }
    return l;
}

// The title's ground: dark, with the centre circle and the halfway line of a pitch
// drawn faintly large behind the name.
const Leinwand& titelgrund()
{
    static const Leinwand l = [] {
        Leinwand g = dunkler_grund(400, 280, farbe::akzent);
        const Farbe linie = mit_alpha(farbe::akzent_hell, 0.08f);
        g.ring(400, 280, 210, 3, linie);
        g.linie(0, 280, 800, 280, 3, linie);
        g.kreis(400, 280, 7, mit_alpha(farbe::akzent_hell, 0.10f));
        return g;
    }();
    return l;
}

// ---- film 0: the maker's sign --------------------------------------------------------

Leinwand zeichen(int bild, const std::string& ordner)
{
    static const Leinwand grund = dunkler_grund(400, 300, farbe::akzent);
    static const Leinwand name = text(schrift_satz("DejaVuSans-Bold.ttf", 88, ordner), "TALWEX", farbe::weiss);
    static const Leinwand zeile = text(schrift_satz("DejaVuSans.ttf", 28, ordner), "präsentiert"_cp, farbe::akzent_hell);
    Leinwand l = grund;
    // Ball and name stand centred together; the ball rolls in from the left and comes
    // to rest, turned by the way it rolled.
    const float r = 44;
    const int links = 400 - (2 * static_cast<int>(r) + 24 + name.breite()) / 2;
    const float ruhe = links + r, start = -r - 16;
    const float t = klemmen((bild - 1) / 22.0f);
    const float weg = 1 - (1 - t) * (1 - t) * (1 - t);
    const float cx = start + weg * (ruhe - start), cy = 300;
    ball(l, cx, cy, r, (cx - start) / r);
    const int text_x = links + 2 * static_cast<int>(r) + 24;
    const float auf = rampe(bild, 15, 27);
    ueberlagern(l, name, text_x + static_cast<int>(24 * (1 - auf)), 300 - name.hoehe() / 2 - 14, auf);
    ueberlagern(l, zeile, text_x + 6, 328, rampe(bild, 25, 34));
    abblenden(l, 1 - rampe(bild, 0, 6));
    abblenden(l, rampe(bild, 33, 40));
    return l;
}

// ---- film 1: the stadium's lights come on ---------------------------------------------

constexpr std::array<float, 4> MAST_X = {96, 262, 538, 704};
constexpr std::array<float, 4> MAST_OBEN = {96, 70, 70, 96};
constexpr float HORIZONT = 330;

float licht_an(int bild, int mast)
{
    const int an = 8 + 8 * mast;
    // A flicker before the lamp burns steadily.
    if (bild < an) return 0;
    if (bild == an) return 0.6f;
    if (bild == an + 1) return 0.15f;
    return rampe(bild, static_cast<float>(an + 1), static_cast<float>(an + 4));
}

// The stadium at night, lit (hell) or not.
Leinwand stadion(bool hell)
{
    Leinwand l(W, H);
    // Sky with a few stars.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Farbe c = mischen(rgb(6, 10, 24), rgb(26, 36, 62), klemmen(y / HORIZONT));
            if (y < HORIZONT - 40 && rauschen(x, y, 4711) > 0.9985f) c = mischen(c, farbe::weiss, 0.7f);
            if (hell) c = mischen(c, rgb(70, 80, 100), 0.35f * klemmen(1 - std::fabs(y - 200.0f) / 200.0f));
            l.at(x, y) = c;
        }
    // The stands: a back stand and the two sides, with a roof line.
    const Farbe tribuene = hell ? rgb(46, 54, 70) : rgb(16, 20, 30);
    l.polygon({120, 250, 680, 250, 700, 352, 100, 352}, tribuene);
    l.polygon({0, 210, 130, 246, 110, 380, 0, 470}, dunkler(tribuene, 0.15f));
    l.polygon({800, 210, 670, 246, 690, 380, 800, 470}, dunkler(tribuene, 0.15f));
    l.linie(116, 249, 684, 249, 3, hell ? rgb(120, 130, 150) : rgb(40, 46, 60));
    if (hell)
        for (int i = 0; i < 900; ++i) {
            // The crowd: specks of colour on the back stand.
            const float x = 130 + rauschen(i, 1, 99) * 540, y = 258 + rauschen(i, 2, 99) * 88;
            const Farbe c = mischen(rgb(190, 60, 60), rgb(220, 220, 230), rauschen(i, 3, 99));
            l.kreis(x, y, 1.3f, mit_alpha(c, 0.6f));
        }
    // The pitch in perspective, mown in bands, with its lines.
    const Farbe gras = hell ? rgb(54, 140, 70) : rgb(14, 40, 22);
    const Farbe gras2 = hell ? rgb(46, 124, 62) : rgb(12, 34, 19);
    l.polygon({150, 352, 650, 352, 800, 600, 0, 600}, [&](float, float y) {
        const float tiefe = (y - 352) / 248;
        const int band = static_cast<int>(std::sqrt(klemmen(tiefe)) * 10);
        return band % 2 ? gras : gras2;
    });
    const Farbe kreide = mit_alpha(farbe::weiss, hell ? 0.85f : 0.25f);
    l.linie(168, 362, 632, 362, 2, kreide);
    l.linie(168, 362, 40, 600, 2.5f, kreide);
    l.linie(632, 362, 760, 600, 2.5f, kreide);
    l.linie(102, 470, 698, 470, 2.5f, kreide);
    l.form([](float x, float y) { return std::fabs(sd_ellipse(x, y, 400, 470, 120, 38)) - 1.2f; }, kreide, 270, 420,
           530, 520);
    // The masts stand dark either way; their lamps are the lights' own.
    for (size_t m = 0; m < MAST_X.size(); ++m) {
        l.linie(MAST_X[m], MAST_OBEN[m] + 20, MAST_X[m] + (MAST_X[m] < 400 ? 10 : -10), 350, 4, rgb(8, 10, 16));
        l.rundrechteck(MAST_X[m] - 30, MAST_OBEN[m], MAST_X[m] + 30, MAST_OBEN[m] + 22, 3, rgb(30, 34, 44));
    }
    return l;
}

// One burning lamp with its glow, centred in its picture.
const Leinwand& lampe()
{
    static const Leinwand l = [] {
        Leinwand g(260, 200);
        for (int y = 0; y < g.hoehe(); ++y)
            for (int x = 0; x < g.breite(); ++x) {
                const float d = std::hypot((x - 130) / 130.0f, (y - 100) / 100.0f);
                g.at(x, y) = mit_alpha(rgb(255, 246, 214), 0.55f * klemmen(1 - d) * klemmen(1 - d));
            }
        g.rundrechteck(100, 89, 160, 111, 3, rgb(255, 252, 236));
        for (int i = 0; i < 4; ++i) g.linie(110 + i * 14, 91, 110 + i * 14, 109, 1, rgb(230, 220, 190));
        return g;
    }();
    return l;
}

// A lamp's light: the cone down to the pitch and the burning lamp over it, in a picture
// whose corner *x0, *y0 is on the screen.
Leinwand licht(size_t m, int* x0, int* y0)
{
    const float x = MAST_X[m], y = MAST_OBEN[m] + 11;
    const float ziel_x = 400 + (x - 400) * 0.25f;
    const float links = std::min(x - 130, ziel_x - 170), rechts = std::max(x + 130, ziel_x + 170);
    *x0 = static_cast<int>(links);
    *y0 = static_cast<int>(y) - 100;
    Leinwand l(static_cast<int>(rechts - links) + 1, 560 - *y0 + 1);
    const float dx = static_cast<float>(*x0), dy = static_cast<float>(*y0);
    l.polygon({x - 28 - dx, y - dy, x + 28 - dx, y - dy, ziel_x + 170 - dx, 560 - dy, ziel_x - 170 - dx, 560 - dy},
              [&](float, float py) { return mit_alpha(rgb(255, 246, 214), 0.10f * klemmen(1 - (py + dy - y) / 520)); });
    l.einsetzen(lampe(), static_cast<int>(x) - 130 - *x0, static_cast<int>(y) - 100 - *y0);
    return l;
}

Leinwand flutlicht(int bild)
{
    static const Leinwand dunkel = stadion(false), hell = stadion(true);
    struct Licht {
        Leinwand bild{1, 1};
        int x = 0, y = 0;
    };
    static const std::array<Licht, 4> lichter = [] {
        std::array<Licht, 4> a;
        for (size_t m = 0; m < a.size(); ++m) a[m].bild = licht(m, &a[m].x, &a[m].y);
        return a;
    }();
    float summe = 0;
    std::array<float, 4> an{};
    for (int m = 0; m < 4; ++m) {
        an[static_cast<size_t>(m)] = licht_an(bild, m);
        summe += an[static_cast<size_t>(m)];
    }
    const float t = summe / 4;
    Leinwand l = dunkel;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Farbe& d = l.at(x, y);
            const Farbe& h = hell.at(x, y);
            d.r += (h.r - d.r) * t;
            d.g += (h.g - d.g) * t;
            d.b += (h.b - d.b) * t;
        }
    for (size_t m = 0; m < MAST_X.size(); ++m)
        ueberlagern(l, lichter[m].bild, lichter[m].x, lichter[m].y, an[m]);
    abblenden(l, 1 - rampe(bild, 0, 4));
    abblenden(l, rampe(bild, 45, 50));
    return l;
}

// ---- film 2: the title ----------------------------------------------------------------

Leinwand titel(int bild, const std::string& ordner)
{
    static const char* const NAME = "TESSAROL";
    static const Schrift_Bild& gross = schrift_satz("DejaVuSans-Bold.ttf", 112, ordner);
    static const std::vector<Leinwand> buchstaben = [] {
        std::vector<Leinwand> v;
        for (const char* p = NAME; *p; ++p) {
            const char z[2] = {*p, 0};
            v.push_back(text(gross, z, farbe::weiss));
        }
        return v;
    }();
    static const Leinwand unterzeile = text(schrift_satz("DejaVuSans.ttf", 30, ordner), "Fußball-Manager"_cp, farbe::akzent_hell);
    Leinwand l = titelgrund();
    int breite = 0;
    for (const Leinwand& b : buchstaben) breite += b.breite();
    const int oben = 280 - gross.hoehe / 2 - 18;
    // The letters come up one after another, each rising into place.
    int x = 400 - breite / 2;
    for (size_t i = 0; i < buchstaben.size(); ++i) {
        const float a = rampe(bild, 2 + 3.0f * i, 8 + 3.0f * i);
        ueberlagern(l, buchstaben[i], x, oben + static_cast<int>(14 * (1 - a)), a);
        x += buchstaben[i].breite();
    }
    // A light passes over the name once it stands.
    const float lauf = (bild - 30) / 12.0f;
    if (lauf > 0 && lauf < 1) {
        const float mitte = 400 - breite / 2 - 80 + lauf * (breite + 160);
        for (int y = oben; y < oben + gross.hoehe; ++y)
            for (int xx = 400 - breite / 2; xx < 400 + breite / 2; ++xx) {
                const float band = klemmen(1 - std::fabs(xx - mitte - (y - oben) * 0.35f) / 26);
                if (band <= 0) continue;
                Farbe& c = l.at(xx, y);
                // Only where the letters are: they are white, the ground is dark.
                const float auf_schrift = klemmen((c.r + c.g + c.b) / 3 - 0.5f) * 2;
                c = mischen(c, farbe::gold, 0.55f * band * auf_schrift);
            }
    }
    // The accent line grows out from the middle; the line below comes in last.
    const float linie = rampe(bild, 20, 32);
    if (linie > 0)
        l.linie(400 - 190 * linie, oben + gross.hoehe + 6, 400 + 190 * linie, oben + gross.hoehe + 6, 3,
                farbe::akzent);
    ueberlagern(l, unterzeile, 400 - unterzeile.breite() / 2, oben + gross.hoehe + 18, rampe(bild, 33, 43));
    return l;
}

// ---- film 3: the farewell ---------------------------------------------------------------

Leinwand abschied(int bild, const std::string& ordner)
{
    static const Leinwand name = text(schrift_satz("DejaVuSans-Bold.ttf", 80, ordner), "TESSAROL", farbe::weiss);
    static const Leinwand gruss =
        text(schrift_satz("DejaVuSans.ttf", 30, ordner), "Bis zum nächsten Spieltag!"_cp, farbe::akzent_hell);
    Leinwand l = titelgrund();
    ueberlagern(l, name, 400 - name.breite() / 2, 200, 1);
    l.linie(250, 200 + name.hoehe() + 4, 550, 200 + name.hoehe() + 4, 3, farbe::akzent);
    ueberlagern(l, gruss, 400 - gruss.breite() / 2, 200 + name.hoehe() + 18, rampe(bild, 6, 14));
    abblenden(l, 1 - rampe(bild, 0, 8));
    abblenden(l, rampe(bild, 28, 40));
    return l;
}

// The frame in the video's 5-6-5 pixels, dithered by a 4 x 4 pattern so that the dark
// gradients do not show bands; a plain loop, as every frame of every film goes through it.
void als_565(const Leinwand& l, uint16_t* px)
{
    static const float bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < l.hoehe(); ++y)
        for (int x = 0; x < l.breite(); ++x) {
            const Farbe& c = l.at(x, y);
            const float d = (bayer[y & 3][x & 3] + 0.5f) / 16.0f;
            const int r = std::clamp(static_cast<int>(klemmen(c.r) * 31 + d), 0, 31);
            const int g = std::clamp(static_cast<int>(klemmen(c.g) * 63 + d), 0, 63);
            const int b = std::clamp(static_cast<int>(klemmen(c.b) * 31 + d), 0, 31);
            px[static_cast<size_t>(y) * l.breite() + x] = static_cast<uint16_t>(r << 11 | g << 5 | b);
        }
}

} // namespace

int vorspann_bilder(int film) { return film >= 0 && film < VORSPANN_FILME ? BILDER[static_cast<size_t>(film)] : 0; }

Leinwand vorspann_bild(int film, int bild, const std::string& schriftordner)
{
    switch (film) {
    case 0: return zeichen(bild, schriftordner);
    case 1: return flutlicht(bild);
    case 2: return titel(bild, schriftordner);
    default: return abschied(bild, schriftordner);
    }
}

bool vorspann_bauen(const std::string& resdir, const std::string& schriftordner)
{
    for (int f = 0; f < VORSPANN_FILME; ++f) {
        const std::string pfad = resdir + "/" + Sys_Film_Standardnamen[f];
        const bool ok = Os_Movie_Encode(pfad.c_str(), W, H, VORSPANN_RATE, vorspann_bilder(f), VORSPANN_RATE,
                                        [&](int bild, uint16_t* px) { als_565(vorspann_bild(f, bild, schriftordner), px); });
        if (!ok) {
            std::fprintf(stderr, "datakit: %s kann nicht geschrieben werden\n", pfad.c_str());
            return false;
        }
    }
    return true;
}

} // namespace datakit
