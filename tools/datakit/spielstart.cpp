#include "datakit/spielstart.h"

#include "datakit/kunst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace datakit {

using namespace farbe;

namespace {

constexpr float PI = 3.14159265358979f;

// A night stadium behind everything: sky, stands with their lights, the pitch.
void stadion_nacht(Leinwand& l, float horizont)
{
    l.fuellen(senkrecht(rgb(8, 12, 24), rgb(24, 36, 56), 0, horizont));
    // Stars over the stands.
    for (int i = 0; i < 70; ++i) {
        float x = rauschen(i, 1, 4101) * 800, y = rauschen(i, 2, 4101) * (horizont - 60);
        l.kreis(x, y, 0.6f + rauschen(i, 3, 4101) * 0.6f, mit_alpha(weiss, 0.25f + 0.35f * rauschen(i, 4, 4101)));
    }
    // The stand: a dark band with rows of faint dots for the crowd.
    l.rundrechteck(0, horizont - 60, 800, horizont, 0, senkrecht(rgb(20, 26, 38), rgb(34, 40, 54), horizont - 60, horizont));
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 160; ++i) {
            float x = i * 5.0f + 2 + (r % 2) * 2.5f, y = horizont - 54 + r * 11;
            float a = 0.08f + 0.18f * rauschen(i, r, 4102);
            l.kreis(x, y, 1.3f, mit_alpha(mischen(akzent_hell, weiss, rauschen(i, r + 7, 4102)), a));
        }
    l.linie(0, horizont, 800, horizont, 1.5f, mit_alpha(akzent, 0.7f));
    // Floodlights on their masts with a soft glow.
    for (float x : {70.0f, 730.0f}) {
        l.linie(x, horizont - 80, x, horizont, 3, rgb(30, 36, 46));
        l.rundrechteck(x - 22, horizont - 100, x + 22, horizont - 80, 3, rgb(40, 46, 58));
        for (int i = 0; i < 4; ++i) l.kreis(x - 15 + i * 10, horizont - 90, 3.5f, rgb(250, 246, 220));
        l.form([=](float px, float py) { return sd_kreis(px, py, x, horizont - 90, 1) - 70; },
               [=](float px, float py) {
                   float d = std::hypot(px - x, py - (horizont - 90)) / 70;
                   return Farbe{1, 0.97f, 0.85f, 0.14f * (1 - d) * (1 - d)};
               },
               x - 70, horizont - 160, x + 70, horizont - 20);
    }
    // The pitch in perspective.
    std::vector<float> feld = {120, horizont + 4, 680, horizont + 4, 800, 600, 0, 600};
    l.polygon(feld, senkrecht(dunkler(rasen, 0.55f), dunkler(rasen, 0.1f), horizont, 600));
    for (int k = 0; k < 8; ++k) {
        float t0 = static_cast<float>(k) / 8, t1 = static_cast<float>(k + 1) / 8;
        if (k % 2) continue;
        float y0 = horizont + 4 + (600 - horizont - 4) * t0 * t0, y1 = horizont + 4 + (600 - horizont - 4) * t1 * t1;
        float a0 = 120 - 120 * (y0 - horizont) / (600 - horizont), a1 = 120 - 120 * (y1 - horizont) / (600 - horizont);
        l.polygon({a0, y0, 800 - a0, y0, 800 - a1, y1, a1, y1}, mit_alpha(weiss, 0.03f));
    }
    Farbe kreide = mit_alpha(weiss, 0.35f);
    l.linie(120, horizont + 4, 680, horizont + 4, 1.2f, kreide);
    l.linie(400, horizont + 4, 400, 600, 1.2f, kreide);
}

// A soft dark plate that the screens draw texts on.
void platte(Leinwand& l, float x0, float y0, float x1, float y1, float r, float dichte)
{
    l.schatten([=](float x, float y) { return sd_rundrechteck(x, y, x0, y0, x1, y1, r); }, 0, 3, 6, 0.45f, x0 - 10,
               y0 - 10, x1 + 10, y1 + 14);
    l.rundrechteck(x0, y0, x1, y1, r, mit_alpha(rgb(8, 14, 24), dichte));
    l.rahmen(x0, y0, x1, y1, r, 1, mit_alpha(kante_hell, 0.35f));
}

// The bar at the bottom that every screen of the game has.
void unterleiste(Leinwand& l)
{
    l.rundrechteck(0, 566, 800, 600, 0, senkrecht(rgb(20, 30, 46), rgb(8, 12, 20), 566, 600));
    l.linie(0, 566.5f, 800, 566.5f, 1.0f, mit_alpha(akzent, 0.8f));
}

Leinwand leiste(int w, int h, Farbe oben, Farbe unten, Farbe kante)
{
    Leinwand l(w, h);
    float W = static_cast<float>(w), H = static_cast<float>(h);
    l.rundrechteck(0, 0, W, H, H / 2, rgb(4, 8, 12));
    l.rundrechteck(1, 1, W - 1, H - 1, H / 2 - 1, senkrecht(oben, unten, 1, H - 1));
    l.linie(H / 2, 1.5f, W - H / 2, 1.5f, 1.0f, kante);
    return l;
}

// An arrow head pointing along angle a with its tip at (x, y).
void pfeil(Leinwand& l, float x, float y, float a, float g, Farbe c)
{
    float dx = std::cos(a), dy = std::sin(a);
    l.polygon({x, y, x - dx * g - dy * g * 0.8f, y - dy * g + dx * g * 0.8f, x - dx * g + dy * g * 0.8f,
               y - dy * g - dx * g * 0.8f},
              c);
}

// The seven segments of a scoreboard digit in the box (x0, y0, w, h).
void ziffer(Leinwand& l, int z, float x0, float y0, float w, float h, Farbe an, Farbe aus)
{
    static constexpr std::array<int, 10> segmente = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const float d = w * 0.16f, m = y0 + h / 2;
    struct S {
        float ax, ay, bx, by;
    };
    const S seg[7] = {
        {x0 + d, y0 + d / 2, x0 + w - d, y0 + d / 2},            // a top
        {x0 + w - d / 2, y0 + d, x0 + w - d / 2, m - d / 2},      // b top right
        {x0 + w - d / 2, m + d / 2, x0 + w - d / 2, y0 + h - d},  // c bottom right
        {x0 + d, y0 + h - d / 2, x0 + w - d, y0 + h - d / 2},    // d bottom
        {x0 + d / 2, m + d / 2, x0 + d / 2, y0 + h - d},          // e bottom left
        {x0 + d / 2, y0 + d, x0 + d / 2, m - d / 2},              // f top left
        {x0 + d, m, x0 + w - d, m},                               // g middle
    };
    for (int i = 0; i < 7; ++i) {
        const bool ein = (segmente[static_cast<size_t>(z)] >> i) & 1;
        l.linie(seg[i].ax, seg[i].ay, seg[i].bx, seg[i].by, d * 0.85f, ein ? an : aus);
    }
}

} // namespace

// ---- the start screen -------------------------------------------------------------------

Leinwand start_hintergrund()
{
    Leinwand l(800, 600);
    stadion_nacht(l, 250);
    // The column of buttons stands on one plate; the network line below it.
    platte(l, 130, 120, 670, 556, 12, 0.55f);
    l.linie(160, 158, 640, 158, 1, mit_alpha(akzent_hell, 0.5f));
    // A ball resting on the centre line, left and right of the plate a goal each.
    ball(l, 400, 88, 26);
    for (float x : {40.0f, 700.0f}) {
        l.rahmen(x, 300, x + 60, 360, 1, 3, mit_alpha(weiss, 0.55f));
        for (int i = 1; i < 6; ++i) l.linie(x + i * 10, 303, x + i * 10, 357, 0.6f, mit_alpha(weiss, 0.15f));
        for (int i = 1; i < 6; ++i) l.linie(x + 3, 300 + i * 10, x + 57, 300 + i * 10, 0.6f, mit_alpha(weiss, 0.15f));
    }
    unterleiste(l);
    return l;
}

Leinwand start_knopf(bool an)
{
    Leinwand l = knopf(280, 76, an ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(38, 74, 104), 10);
    // A teal stripe at the left edge and a faint pitch line behind the caption.
    l.rundrechteck(6, 10, 12, 66, 3, an ? gold : akzent_hell);
    l.linie(30, 56, 250, 56, 1, mit_alpha(weiss, 0.12f));
    return l;
}

Leinwand netz_schalter(bool an)
{
    Leinwand l = leiste(480, 20, an ? rgb(28, 110, 104) : rgb(40, 52, 70), an ? rgb(14, 64, 62) : rgb(22, 30, 42),
                        mit_alpha(weiss, 0.3f));
    // A slide switch at the left: the knob sits right when on.
    l.rundrechteck(8, 4, 36, 16, 6, rgb(10, 16, 24));
    l.kreis(an ? 30.0f : 14.0f, 10, 5, an ? akzent_hell : kante_hell);
    return l;
}

Leinwand adress_feld()
{
    Leinwand l(240, 20);
    l.rundrechteck(0, 0, 240, 20, 4, rgb(4, 8, 12));
    l.rundrechteck(1, 1, 239, 19, 3, senkrecht(rgb(14, 20, 30), rgb(26, 36, 50), 1, 19));
    l.linie(4, 17.5f, 236, 17.5f, 1, mit_alpha(akzent, 0.6f));
    return l;
}

Leinwand adress_etikett() { return leiste(200, 20, rgb(46, 62, 84), rgb(28, 38, 54), mit_alpha(weiss, 0.25f)); }

// ---- the wizard -------------------------------------------------------------------------

Leinwand assistent_hintergrund(bool heimat)
{
    Leinwand l(800, 600);
    stadion_nacht(l, 300);
    // The band at the top where the background film plays: its first frame.
    l.einsetzen(assistent_film_bild(2, 1), 0, 0);
    // The summary on the left: one plate, the five lines of the new manager.
    platte(l, 18, 104, 408, 534, 12, 0.72f);
    for (int k = 1; k < 5; ++k) l.linie(30, 102 + 80.0f * k + 10, 396, 102 + 80.0f * k + 10, 1, mit_alpha(kante_hell, 0.18f));
    // The right side dims the pitch under the list.
    l.rundrechteck(412, 100, 800, 566, 0, mit_alpha(rgb(6, 10, 18), 0.5f));
    if (!heimat) l.rundrechteck(0, 96, 800, 566, 0, mit_alpha(rgb(30, 10, 40), 0.12f));
    unterleiste(l);
    return l;
}

Leinwand zeile_hover(Zeilenart art)
{
    const int h = art == Zeilenart::schwierigkeit ? 43 : 33;
    Leinwand l(353, h);
    Farbe c = art == Zeilenart::verein ? rgb(40, 120, 130) : akzent;
    l.rundrechteck(0, 0, 353, static_cast<float>(h), 5, [=](float x, float y) {
        float t = std::fabs(x - 176) / 176;
        return mit_alpha(mischen(c, dunkler(c, 0.5f), t), 0.55f + 0.1f * (1 - y / h));
    });
    l.rahmen(0, 0, 353, static_cast<float>(h), 5, 1, mit_alpha(akzent_hell, 0.9f));
    return l;
}

Leinwand halten_hover()
{
    Leinwand l(350, 16);
    l.rundrechteck(0, 0, 350, 16, 4, dunkler(akzent, 0.45f));
    l.rahmen(0, 0, 350, 16, 4, 1, mit_alpha(akzent_hell, 0.7f));
    return l;
}

Leinwand rollbalken()
{
    Leinwand l(9, 206);
    l.rundrechteck(1, 0, 8, 206, 3, rgb(6, 10, 16));
    l.rundrechteck(2, 1, 7, 205, 2, senkrecht(rgb(24, 34, 48), rgb(34, 46, 62), 0, 206));
    return l;
}

Leinwand rollknopf()
{
    Leinwand l(8, 8);
    l.kreis(4, 4, 3.8f, rgb(6, 10, 16));
    l.kreis(4, 4, 3.0f, akzent_hell);
    l.kreis(3.3f, 3.3f, 1.1f, mit_alpha(weiss, 0.6f));
    return l;
}

// ---- the list of the network game's players ---------------------------------------------

Leinwand spielerliste_decke()
{
    Leinwand l(800, 600);
    // The screen below dims; the rows stand on one plate with a head band.
    l.rundrechteck(0, 0, 800, 600, 0, mit_alpha(rgb(4, 6, 10), 0.72f));
    platte(l, 8, 150, 760, 590, 12, 0.9f);
    l.rundrechteck(20, 160, 748, 190, 6, senkrecht(dunkler(akzent, 0.35f), dunkler(akzent, 0.6f), 160, 190));
    l.linie(20, 190, 748, 190, 1, mit_alpha(akzent_hell, 0.7f));
    // Three small figures at the left of the band: the managers.
    for (int k = 0; k < 3; ++k) {
        const float x = 40.0f + 18.0f * k;
        l.kreis(x, 170, 4, mit_alpha(weiss, 0.8f));
        l.rundrechteck(x - 6, 176, x + 6, 186, 4, mit_alpha(weiss, 0.8f));
    }
    // Faint lines between the twelve rows and above the exit row.
    for (int k = 1; k <= 12; ++k) l.linie(24, 196 + 30.0f * k, 716, 196 + 30.0f * k, 1, mit_alpha(kante_hell, 0.15f));
    return l;
}

Leinwand spielerliste_zeile(bool raus)
{
    Leinwand l(690, 20);
    const Farbe c = raus ? rgb(120, 40, 36) : akzent;
    l.rundrechteck(0, 0, 690, 20, 4, [=](float x, float) {
        const float t = std::fabs(x - 345) / 345;
        return mit_alpha(mischen(c, dunkler(c, 0.5f), t), raus ? 0.85f : 0.6f);
    });
    l.rahmen(0, 0, 690, 20, 4, 1, mit_alpha(raus ? gold : akzent_hell, 0.8f));
    return l;
}

Leinwand spielerliste_balken()
{
    Leinwand l(9, 350);
    l.rundrechteck(1, 0, 8, 350, 3, rgb(6, 10, 16));
    l.rundrechteck(2, 1, 7, 349, 2, senkrecht(rgb(24, 34, 48), rgb(34, 46, 62), 0, 350));
    return l;
}

Leinwand portrait_rahmen()
{
    Leinwand l(78, 78);
    l.rahmen(0, 0, 78, 78, 4, 3, gold);
    l.rahmen(3, 3, 75, 75, 2, 1, mit_alpha(rgb(0, 0, 0), 0.6f));
    return l;
}

Leinwand name_tafel()
{
    Leinwand l(350, 60);
    tafel(l, 0, 0, 350, 60, 8, rgb(40, 56, 80), rgb(22, 32, 48));
    // The line the name is typed on.
    l.rundrechteck(12, 36, 200, 60 - 4, 3, mit_alpha(rgb(0, 0, 0), 0.35f));
    l.linie(14, 56.5f, 198, 56.5f, 1, mit_alpha(akzent_hell, 0.7f));
    // A pen at the right.
    l.linie(300, 44, 330, 14, 5, gold);
    l.polygon({297, 47, 301, 39, 305, 43}, rgb(230, 226, 214));
    l.linie(327, 17, 333, 11, 5, rgb(150, 40, 40));
    return l;
}

Leinwand listen_tafel(Tafelart art)
{
    const float W = LISTE_BREITE, H = LISTE_HOEHE;
    Leinwand l(LISTE_BREITE, LISTE_HOEHE);
    tafel(l, 0, 0, W, H, 10, rgb(34, 48, 70), rgb(16, 24, 36));
    // The strip of the column headings.
    l.rundrechteck(4, 4, W - 4, 21, 6, mit_alpha(rgb(0, 0, 0), 0.3f));
    l.linie(10, 21.5f, W - 10, 21.5f, 1, mit_alpha(akzent_hell, 0.45f));
    switch (art) {
    case Tafelart::schwierigkeit:
        // Five rows with a rising bar beside each.
        for (int n = 0; n < 5; ++n) {
            float y = 38 + 50.0f * n;
            l.rundrechteck(7, y, 360, y + 33, 5, mit_alpha(weiss, 0.035f));
            for (int k = 0; k <= n; ++k) l.rundrechteck(20 + k * 9.0f, y + 24 - k * 4.0f, 26 + k * 9.0f, y + 28, 1, mit_alpha(gold, 0.8f));
        }
        break;
    case Tafelart::portrait:
        for (int n = 0; n < 12; ++n) {
            float x = 16 + 84.0f * (n % 4), y = 12 + 77.0f * (n / 4);
            l.rundrechteck(x - 2, y - 2, x + 76, y + 76, 4, mit_alpha(rgb(0, 0, 0), 0.35f));
        }
        break;
    case Tafelart::verein:
    case Tafelart::land_liga:
        for (int n = 0; n < 6; ++n) {
            float y = 24 + 34.0f * n;
            if (n % 2 == 0) l.rundrechteck(8, y, 361, y + 33, 4, mit_alpha(weiss, 0.03f));
            // The place of the row's crest or trophy (x + 38 in the row).
            l.rundrechteck(44, y + 1, 76, y + 32, 3, mit_alpha(rgb(0, 0, 0), 0.25f));
        }
        if (art == Tafelart::verein) {
            // The keep-squad box at (427, 396) of the screen.
            l.rahmen(8, 230, 24, 246, 3, 1.5f, kante_hell);
        }
        break;
    }
    // The window of the page's film at the bottom.
    l.rundrechteck(4, H - 88, W - 4, H - 4, 8, mit_alpha(rgb(0, 0, 0), 0.3f));
    return l;
}

Leinwand zaehler_tafel()
{
    Leinwand l(200, 30);
    tafel(l, 0, 0, 200, 30, 8, rgb(40, 56, 80), rgb(22, 32, 48));
    l.linie(12, 26.5f, 188, 26.5f, 1, mit_alpha(akzent_hell, 0.5f));
    return l;
}

Leinwand ziffern_streifen()
{
    Leinwand l(ZIFFER_BREITE, 10 * ZIFFER_HOEHE);
    for (int z = 0; z < 10; ++z) {
        const float y = static_cast<float>(z * ZIFFER_HOEHE);
        l.rundrechteck(2, y + 1, ZIFFER_BREITE - 2, y + ZIFFER_HOEHE - 1, 5, rgb(10, 14, 20));
        l.rahmen(2, y + 1, ZIFFER_BREITE - 2, y + ZIFFER_HOEHE - 1, 5, 1, mit_alpha(kante_hell, 0.5f));
        ziffer(l, z, 22, y + 5, 26, ZIFFER_HOEHE - 10, rgb(250, 204, 80), mit_alpha(rgb(250, 204, 80), 0.07f));
    }
    return l;
}

Leinwand zaehler_knopf(bool hoch, bool gedrueckt)
{
    Leinwand l = knopf(50, 60, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(44, 112, 118), 8);
    const float d = gedrueckt ? 1.0f : 0.0f;
    if (hoch)
        l.polygon({25, 16 + d, 40, 40 + d, 10, 40 + d}, mit_alpha(weiss, 0.9f));
    else
        l.polygon({25, 44 + d, 40, 20 + d, 10, 20 + d}, mit_alpha(weiss, 0.9f));
    return l;
}

Leinwand gewaehlt_marke()
{
    Leinwand l(16, 14);
    l.linie(2.5f, 7.5f, 6.5f, 11.5f, 2.6f, gold);
    l.linie(6.5f, 11.5f, 13.5f, 2.5f, 2.6f, gold);
    return l;
}

Leinwand halten_haken()
{
    Leinwand l(16, 16);
    l.rundrechteck(0, 0, 16, 16, 3, rgb(10, 16, 24));
    l.rahmen(0, 0, 16, 16, 3, 1.5f, gold);
    l.linie(3.5f, 8.5f, 6.5f, 11.5f, 2.2f, gold);
    l.linie(6.5f, 11.5f, 12.5f, 4.0f, 2.2f, gold);
    return l;
}

Leinwand blaetter_knopf(bool weiter, bool gedrueckt)
{
    const int w = weiter ? 64 : 50, h = weiter ? 44 : 40;
    Leinwand l = knopf(w, h, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal,
                       weiter ? rgb(36, 120, 84) : rgb(54, 84, 124), 8);
    const float d = gedrueckt ? 1.0f : 0.0f, cy = h / 2.0f + d;
    if (weiter) {
        l.linie(18, cy, 42, cy, 4, mit_alpha(weiss, 0.9f));
        pfeil(l, 48, cy, 0, 11, mit_alpha(weiss, 0.9f));
    } else {
        l.linie(20, cy, 38, cy, 4, mit_alpha(weiss, 0.9f));
        pfeil(l, 13, cy, PI, 10, mit_alpha(weiss, 0.9f));
    }
    return l;
}

Leinwand land_platte()
{
    // A flag on a short pole; the nation's crest is drawn onto the cloth.
    Leinwand l(74, 48);
    l.linie(6, 2, 6, 48, 3, rgb(190, 196, 206));
    l.kreis(6, 2.5f, 2.5f, gold);
    l.polygon({8, 4, 70, 6, 66, 24, 70, 42, 8, 40}, senkrecht(rgb(46, 64, 90), rgb(26, 38, 56), 4, 42));
    l.linie(8, 4.5f, 70, 6.5f, 1, mit_alpha(akzent_hell, 0.6f));
    return l;
}

Leinwand schwierigkeit_plakette(int stufe)
{
    // Rising bars: one for the easiest game, five for the hardest; the colour runs
    // from green to red.
    Leinwand l(74, 44);
    tafel(l, 0, 0, 74, 44, 6, rgb(40, 56, 80), rgb(22, 32, 48));
    static constexpr Farbe farben[5] = {rgb(70, 200, 110), rgb(150, 210, 80), rgb(230, 200, 70), rgb(236, 130, 60),
                                        rgb(220, 60, 56)};
    for (int k = 0; k < 5; ++k) {
        float x = 10 + k * 11.0f, top = 34 - (k + 1) * 5.0f;
        l.rundrechteck(x, top, x + 8, 36, 1.5f, k <= stufe ? farben[stufe] : mit_alpha(weiss, 0.1f));
    }
    return l;
}

// ---- the films --------------------------------------------------------------------------

int assistent_film_breite(int k) { return k == 2 ? 800 : 200; }
int assistent_film_hoehe(int k) { return k == 2 ? 96 : 70; }

namespace {

Leinwand film_grund(int w, int h)
{
    Leinwand l(w, h);
    l.fuellen(senkrecht(rgb(14, 22, 34), rgb(26, 38, 54), 0, static_cast<float>(h)));
    return l;
}

void film_rahmen(Leinwand& l)
{
    const float W = static_cast<float>(l.breite()), H = static_cast<float>(l.hoehe());
    l.rahmen(0, 0, W, H, 6, 2, rgb(6, 10, 16));
    l.rahmen(2, 2, W - 2, H - 2, 5, 1, mit_alpha(akzent_hell, 0.6f));
}

// 53: a globe turning, its meridians moving round.
Leinwand film_land(float t)
{
    Leinwand l = film_grund(200, 70);
    const float cx = 100, cy = 35, r = 27;
    l.kreis(cx, cy, r + 3, mit_alpha(akzent_hell, 0.15f));
    l.kreis(cx, cy, r, senkrecht(rgb(40, 100, 170), rgb(20, 56, 110), cy - r, cy + r)(cx, cy));
    // Land masses: blobs on a longitude that turns with time.
    for (int i = 0; i < 7; ++i) {
        float lon = rauschen(i, 1, 5301) * 2 * PI + t * 2 * PI, lat = (rauschen(i, 2, 5301) - 0.5f) * 1.8f;
        float x = std::sin(lon) * std::cos(lat), z = std::cos(lon) * std::cos(lat);
        if (z < 0) continue;
        float rr = (5 + 6 * rauschen(i, 3, 5301)) * (0.5f + 0.5f * z);
        l.form([=](float px, float py) { return sd_ellipse(px, py, cx + x * r, cy + std::sin(lat) * r, rr * (0.4f + 0.6f * z), rr); },
               mit_alpha(rgb(86, 170, 96), 0.9f), cx - r, cy - r, cx + r, cy + r);
    }
    for (int m = 0; m < 6; ++m) {
        float lon = m * PI / 6 + t * PI / 3 * 2;
        float rx = std::fabs(std::cos(lon)) * r;
        l.form([=](float px, float py) { return std::fabs(sd_ellipse(px, py, cx, cy, std::max(rx, 0.5f), r)) - 0.4f; },
               mit_alpha(weiss, 0.25f), cx - r, cy - r, cx + r, cy + r);
    }
    l.ring(cx, cy, r, 1.2f, mit_alpha(weiss, 0.5f));
    // Flags on poles to both sides, waving.
    for (int s = 0; s < 2; ++s) {
        float x0 = s ? 150.0f : 30.0f;
        l.linie(x0, 12, x0, 60, 2, rgb(190, 196, 206));
        std::vector<float> tuch;
        for (int k = 0; k <= 6; ++k) {
            float u = k / 6.0f;
            tuch.push_back(x0 + u * 26);
            tuch.push_back(13 + 3 * std::sin(u * 5 + t * 2 * PI + s));
        }
        for (int k = 6; k >= 0; --k) {
            float u = k / 6.0f;
            tuch.push_back(x0 + u * 26);
            tuch.push_back(29 + 3 * std::sin(u * 5 + t * 2 * PI + s));
        }
        l.polygon(tuch, s ? rgb(200, 60, 56) : gold);
    }
    film_rahmen(l);
    return l;
}

// 54: the league's trophy turning on its plinth under a sweeping light.
Leinwand film_liga(float t)
{
    Leinwand l = film_grund(200, 70);
    // A table of the league, rows sliding up behind the trophy.
    for (int r = 0; r < 9; ++r) {
        float y = std::fmod(r * 9.0f - t * 9 * 9 + 90, 81.0f) - 6;
        l.rundrechteck(12, y, 78, y + 6, 2, mit_alpha(weiss, r == 0 ? 0.18f : 0.07f));
        l.rundrechteck(122, y, 188, y + 6, 2, mit_alpha(weiss, 0.07f));
    }
    const float cx = 100, w = 16 * (0.55f + 0.45f * std::fabs(std::cos(t * 2 * PI)));
    l.rundrechteck(cx - 20, 58, cx + 20, 66, 2, rgb(70, 50, 34));
    l.rundrechteck(cx - 5, 46, cx + 5, 58, 1, gold);
    l.polygon({cx - w, 12, cx + w, 12, cx + w * 0.7f, 34, cx + 5, 46, cx - 5, 46, cx - w * 0.7f, 34},
              senkrecht(heller(gold, 0.3f), dunkler(gold, 0.2f), 12, 46));
    l.ring(cx - w - 4, 22, 6, 2, gold);
    l.ring(cx + w + 4, 22, 6, 2, gold);
    // The light: a bright band crossing the cup.
    float sx = cx - 30 + 60 * t;
    l.form([=](float x, float y) { return std::fabs((x - sx) - (y - 35) * 0.3f) - 3; }, mit_alpha(weiss, 0.35f), cx - w,
           12, cx + w, 46);
    film_rahmen(l);
    return l;
}

// 55: the band over the wizard: the stand at night, lights sweeping over the crowd,
// a ball rolling along the edge of the pitch.
Leinwand film_hintergrund(float t)
{
    Leinwand l(800, 96);
    l.fuellen(senkrecht(rgb(8, 12, 24), rgb(20, 30, 46), 0, 96));
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < 160; ++i) {
            float x = i * 5.0f + 2 + (r % 2) * 2.5f, y = 30 + r * 10.0f;
            float welle = 0.5f + 0.5f * std::sin(i * 0.21f - t * 2 * PI * 2 + r * 0.7f);
            float a = 0.06f + 0.22f * rauschen(i, r, 5501) * (0.4f + 0.6f * welle);
            l.kreis(x, y, 1.4f, mit_alpha(mischen(akzent_hell, weiss, rauschen(i, r + 9, 5501)), a));
        }
    // Two light beams sweeping in opposite directions.
    for (int s = 0; s < 2; ++s) {
        float a = (s ? -1.0f : 1.0f) * 0.45f * std::sin(t * 2 * PI) + (s ? -0.2f : 0.2f);
        float ox = s ? 740.0f : 60.0f;
        l.form([=](float x, float y) {
                   float dx = x - ox, dy = y + 10;
                   float winkel = std::atan2(dx, dy) - a;
                   return std::fabs(winkel) * dy - 14;
               },
               [=](float, float y) { return Farbe{1, 0.97f, 0.86f, 0.10f * (1 - y / 96)}; }, 0, 0, 800, 96);
    }
    l.rundrechteck(0, 88, 800, 96, 0, dunkler(rasen, 0.3f));
    l.linie(0, 88, 800, 88, 1.2f, mit_alpha(akzent, 0.8f));
    // The ball crosses once per loop and leaves on the far side where it came in.
    float bx = -20 + 840 * t;
    ball(l, bx, 82, 6);
    return l;
}

// 56: a camera's flash over a portrait frame.
Leinwand film_portrait(float t)
{
    Leinwand l = film_grund(200, 70);
    // A camera on a tripod at the left.
    l.linie(40, 44, 28, 66, 2, rgb(120, 126, 136));
    l.linie(40, 44, 52, 66, 2, rgb(120, 126, 136));
    l.rundrechteck(24, 24, 58, 46, 4, rgb(40, 44, 52));
    l.kreis(41, 35, 7, rgb(20, 24, 30));
    l.kreis(41, 35, 4, rgb(60, 110, 160));
    l.rundrechteck(46, 19, 56, 24, 1, rgb(200, 200, 200));
    // The frame with a silhouette.
    l.rundrechteck(120, 10, 176, 62, 3, rgb(60, 70, 86));
    l.rundrechteck(124, 14, 172, 58, 2, rgb(30, 40, 56));
    l.kreis(148, 30, 9, rgb(90, 100, 118));
    l.form([](float x, float y) { return sd_ellipse(x, y, 148, 58, 17, 14); }, rgb(90, 100, 118), 124, 40, 172, 58);
    // The flash: every loop at one moment, then fading.
    float blitz = t < 0.25f ? std::max(0.0f, 1 - t / 0.25f) : 0;
    if (blitz > 0) {
        l.kreis(51, 21, 6 + 20 * blitz, mit_alpha(weiss, 0.5f * blitz));
        l.rundrechteck(0, 0, 200, 70, 0, mit_alpha(weiss, 0.25f * blitz));
    }
    film_rahmen(l);
    return l;
}

// 57: a pen signing the contract.
Leinwand film_name(float t)
{
    Leinwand l = film_grund(200, 70);
    l.polygon({30, 8, 170, 8, 176, 64, 24, 64}, senkrecht(rgb(236, 232, 220), rgb(210, 204, 190), 8, 64));
    for (int i = 0; i < 4; ++i) l.linie(42, 18 + i * 6.0f, 150 - i * 14.0f, 18 + i * 6.0f, 1, rgb(150, 150, 160));
    l.linie(42, 54, 160, 54, 1, rgb(120, 120, 130));
    // The signature grows along a wavy line, then stays for the last part of the loop.
    float bis = std::min(1.0f, t / 0.75f);
    float px = 46, py = 50;
    const int schritte = 60;
    for (int k = 1; k <= static_cast<int>(bis * schritte); ++k) {
        float u = static_cast<float>(k) / schritte;
        float x = 46 + 108 * u, y = 50 - 5 * std::sin(u * 18) * (0.6f + 0.4f * std::sin(u * 5));
        l.linie(px, py, x, y, 1.4f, rgb(20, 40, 110));
        px = x;
        py = y;
    }
    // The pen follows the tip of the line.
    l.linie(px, py, px + 22, py - 26, 4, gold);
    l.linie(px + 20, py - 24, px + 26, py - 31, 4, rgb(150, 40, 40));
    l.polygon({px, py, px + 3, py - 6, px + 6, py - 3}, rgb(40, 40, 40));
    film_rahmen(l);
    return l;
}

// 58: a scarf in club colours waving, a crest with a shine running over it.
Leinwand film_verein(float t)
{
    Leinwand l = film_grund(200, 70);
    std::vector<float> oben, unten;
    for (int k = 0; k <= 20; ++k) {
        float u = k / 20.0f, x = 10 + 180 * u;
        float y = 35 + 8 * std::sin(u * 7 - t * 2 * PI);
        oben.push_back(x);
        oben.push_back(y - 9);
        unten.push_back(x);
        unten.push_back(y + 9);
    }
    for (int k = 0; k < 20; ++k) {
        std::vector<float> p = {oben[2 * k], oben[2 * k + 1], oben[2 * k + 2], oben[2 * k + 3],
                                unten[2 * k + 2], unten[2 * k + 3], unten[2 * k], unten[2 * k + 1]};
        l.polygon(p, (k / 2) % 2 ? rgb(200, 50, 50) : weiss);
    }
    // The crest in the middle.
    const float cx = 100, cy = 35;
    l.polygon({cx - 16, cy - 20, cx + 16, cy - 20, cx + 16, cy + 2, cx, cy + 22, cx - 16, cy + 2},
              senkrecht(rgb(40, 70, 120), rgb(20, 40, 80), cy - 20, cy + 22));
    l.ring(cx, cy - 2, 8, 2, gold);
    float sx = cx - 30 + 60 * std::fmod(t * 1.5f, 1.0f);
    l.form([=](float x, float y) {
               float schild = sd_polygon(x, y, {cx - 16, cy - 20, cx + 16, cy - 20, cx + 16, cy + 2, cx, cy + 22,
                                                cx - 16, cy + 2});
               return std::max(schild, std::fabs((x - sx) + (y - cy) * 0.4f) - 3);
           },
           mit_alpha(weiss, 0.45f), cx - 16, cy - 20, cx + 16, cy + 22);
    film_rahmen(l);
    return l;
}

} // namespace

Leinwand assistent_film_bild(int k, int bild)
{
    const float t = static_cast<float>((bild - 1) % ASSISTENT_BILDER) / ASSISTENT_BILDER;
    switch (k) {
    case 0: return film_land(t);
    case 1: return film_liga(t);
    case 2: return film_hintergrund(t);
    case 3: return film_portrait(t);
    case 4: return film_name(t);
    default: return film_verein(t);
    }
}

} // namespace datakit
