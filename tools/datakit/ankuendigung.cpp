#include "datakit/ankuendigung.h"

#include "datakit/bauen.h"
#include "datakit/schrift.h"

#include <algorithm>
#include <cstdio>

namespace datakit {

using namespace farbe;

namespace {

void kasten(Leinwand& l, float x0, float y0, float x1, float y1, float a = 0.26f)
{
    l.rundrechteck(x0, y0, x1, y1, 7, mit_alpha(rgb(0, 0, 0), a));
    l.rahmen(x0, y0, x1, y1, 7, 1, mit_alpha(schiefer_hell, 0.55f));
}

void strich(Leinwand& l, float x0, float x1, float y, float a = 0.45f)
{
    l.linie(x0, y, x1, y, 1, mit_alpha(akzent_hell, a));
}

Leinwand brett(int w, int h)
{
    Leinwand l(w, h);
    tafel(l, 0, 0, static_cast<float>(w), static_cast<float>(h), 12, rgb(40, 56, 80), rgb(16, 24, 38));
    return l;
}

// A plate under a crest of 66 x 66 at (x, y).
void wappen_platz(Leinwand& l, float x, float y)
{
    l.kreis(x + 33, y + 33, 44, mit_alpha(rgb(0, 0, 0), 0.3f));
    l.ring(x + 33, y + 33, 44, 2, mit_alpha(gold, 0.6f));
}

// A band for a heading line (baseline y), centred on cx.
void kopfband(Leinwand& l, float cx, float halb, float y, float hoehe)
{
    l.rundrechteck(cx - halb, y - hoehe + 4, cx + halb, y + 8, 6, mit_alpha(rgb(0, 0, 0), 0.28f));
    strich(l, cx - halb + 12, cx + halb - 12, y + 8, 0.6f);
}

// A button w x h with a white triangle: its tip `spitze` from the left (or right) edge,
// its base `fuss` from it, `halb` above and below the middle; pressed, it sits a pixel lower.
Leinwand pfeil_knopf(int w, int h, float radius, float spitze, float fuss, float halb, bool links, bool gedrueckt)
{
    Leinwand l = knopf(w, h, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(48, 70, 102), radius);
    const float d = gedrueckt ? 1 : 0;
    const float s = links ? spitze : static_cast<float>(w) - spitze, f = links ? fuss : static_cast<float>(w) - fuss;
    const float m = static_cast<float>(h / 2);
    l.polygon({s + d, m + d, f + d, m - halb + d, f + d, m + halb + d}, weiss);
    return l;
}

} // namespace

Leinwand vor_menue_tafel()
{
    Leinwand l = brett(736, 460);
    kopfband(l, 368, 300, 31, 28);  // the date
    kopfband(l, 368, 330, 65, 24);  // competition and round
    // The two clubs: crests at the sides, names on their lines, a match mark between.
    wappen_platz(l, 20, 133);
    wappen_platz(l, 648, 142);
    l.rundrechteck(100, 132, 380, 166, 8, mit_alpha(rgb(255, 255, 255), 0.05f));
    l.rundrechteck(356, 177, 636, 211, 8, mit_alpha(rgb(255, 255, 255), 0.05f));
    l.kreis(368, 172, 17, mit_alpha(akzent, 0.85f));
    l.ring(368, 172, 17, 2, gold);
    l.linie(361, 166, 375, 178, 3, weiss);
    l.linie(375, 166, 361, 178, 3, weiss);
    // The head-to-head lines and the two clubs' report boxes.
    kasten(l, 6, 252, 730, 290);
    kasten(l, 6, 292, 730, 362);
    kasten(l, 6, 364, 730, 452);
    strich(l, 12, 400, 308);
    strich(l, 12, 400, 379);
    return l;
}

Leinwand nach_spiel_tafel(int art)
{
    // As high as the screen: drawn centred, it leaves nothing of the match view above or below it.
    Leinwand l = brett(800, 600);
    kopfband(l, 400, 300, 26, 26);
    kopfband(l, 400, 350, 60, 24);
    wappen_platz(l, 52, 95);
    wappen_platz(l, 681, 103);
    // The score box between the names.
    l.rundrechteck(336, 110, 464, 156, 10, rgb(8, 12, 20));
    l.rahmen(336, 110, 464, 156, 10, 2, gold);
    l.linie(400, 116, 400, 150, 1, mit_alpha(gold, 0.5f));
    l.rundrechteck(130, 98, 336, 126, 6, mit_alpha(weiss, 0.05f));
    l.rundrechteck(464, 142, 670, 170, 6, mit_alpha(weiss, 0.05f));
    if (art == 2) {
        // The goals list from x 259: score, scorer, minute.
        kasten(l, 240, 206, 560, 560);
        strich(l, 250, 550, 246);
        for (int i = 0; i < 10; ++i)
            if (i % 2) l.rundrechteck(246, 249 + 30.0f * i, 554, 275 + 30.0f * i, 3, mit_alpha(weiss, 0.035f));
    } else if (art == 3) {
        // The attendance, then four rows: a label in the middle, a value on each side.
        kasten(l, 200, 202, 600, 232, 0.2f);
        for (int r = 0; r < 4; ++r) {
            const float y = 313.0f + 76.0f * r;
            kasten(l, 60, y - 40, 740, y + 12);
            l.rundrechteck(110, y - 30, 190, y + 6, 6, mit_alpha(akzent, 0.35f));
            l.rundrechteck(610, y - 30, 690, y + 6, 6, mit_alpha(akzent, 0.35f));
        }
    } else {
        // Money in (rows to x 514), money out (rows to x 714), the balance at the foot.
        kasten(l, 118, 228, 530, 342);
        kasten(l, 118, 346, 730, 512);
        strich(l, 128, 520, 252);
        strich(l, 128, 720, 370);
        l.linie(128, 319, 520, 319, 1, mit_alpha(weiss, 0.3f));
        l.linie(128, 488, 720, 488, 1, mit_alpha(weiss, 0.3f));
        kasten(l, 118, 522, 730, 556, 0.34f);
    }
    return l;
}

Leinwand ergebnis_ziffern()
{
    // The cells on the score box's own dark ground, so that the digits stand as on it.
    Leinwand l(112, 630, rgb(8, 12, 20));
    static const Schrift_Bild& fett = schrift_satz("DejaVuSans-Bold.ttf", 26, schriftordner());
    for (int n = 0; n <= 20; ++n) {
        char s[8];
        std::snprintf(s, sizeof s, "%d", n);
        const Leinwand t = text(fett, s, gold);
        for (int spalte = 0; spalte < 2; ++spalte) {
            // The home digits lean to the colon on the right, the away digits to the left.
            const int x = spalte == 0 ? 56 - 6 - t.breite() : 56 + 6;
            const int y = 30 * n + (30 - t.hoehe()) / 2;
            l.einsetzen(t, std::max(spalte * 56, x), y);
        }
    }
    return l;
}

Leinwand finanz_tafel()
{
    Leinwand l = brett(690, 450);
    // On the screen the sheet stands at (63, 86): rows from x 228 to the shares at 735.
    kopfband(l, 300, 250, 22, 22);
    kasten(l, 140, 30, 682, 144);   // money in, rows at 151..202
    kasten(l, 140, 144 + 2, 682, 310);  // money out, rows at 265..367
    strich(l, 150, 672, 48);
    strich(l, 150, 672, 163);
    for (int i = 0; i < 4; ++i)
        if (i % 2) l.rundrechteck(146, 151 - 86 - 13 + 17.0f * i, 676, 151 - 86 + 4 + 17.0f * i, 3, mit_alpha(weiss, 0.04f));
    for (int i = 0; i < 7; ++i)
        if (i % 2) l.rundrechteck(146, 265 - 86 - 13 + 17.0f * i, 676, 265 - 86 + 4 + 17.0f * i, 3, mit_alpha(weiss, 0.04f));
    l.linie(150, 222 - 86 - 16, 672, 222 - 86 - 16, 1, mit_alpha(weiss, 0.3f));
    l.linie(150, 388 - 86 - 16, 672, 388 - 86 - 16, 1, mit_alpha(weiss, 0.3f));
    kasten(l, 140, 312, 682, 340, 0.34f);  // the balance
    // The match: names, score and attendance, and the two paging arrows on the left.
    kasten(l, 140, 370, 540, 440);
    kasten(l, 10, 370, 100, 410, 0.18f);
    return l;
}

Leinwand finanz_pfeil(bool frueher, bool gedrueckt) { return pfeil_knopf(28, 24, 4, 8, 19, 7, frueher, gedrueckt); }

Leinwand bilanz_zeichen(bool plus)
{
    Leinwand l(24, 24);
    const Farbe c = plus ? rgb(78, 200, 110) : rgb(236, 90, 70);
    l.kreis(12, 12, 11, rgb(8, 12, 20));
    l.kreis(12, 12, 10, c);
    if (plus) l.polygon({12, 5, 19, 15, 5, 15}, weiss);
    else l.polygon({12, 19, 19, 9, 5, 9}, weiss);
    return l;
}

Leinwand seite_blatt()
{
    Leinwand l(800, 600, rgb(12, 18, 30));
    tafel(l, 14, 6, 786, 594, 14, rgb(34, 48, 70), rgb(14, 20, 32));
    kopfband(l, 400, 330, 26, 28);  // the date
    kopfband(l, 400, 360, 60, 24);  // competition and round
    kasten(l, 24, 100, 776, 512, 0.22f);
    // Faint row stripes the table's 19-pixel and the results' 38-pixel rows fall on.
    for (int y = 150; y < 505; y += 38) l.rundrechteck(30, static_cast<float>(y), 770, static_cast<float>(y + 19), 3,
                                                        mit_alpha(rgb(255, 255, 255), 0.035f));
    l.rundrechteck(300, 518, 520, 572, 10, mit_alpha(rgb(0, 0, 0), 0.3f));
    return l;
}

Leinwand seite_kopf()
{
    // From x 36 to 772: the results page's last head, centred at 735, ends well before
    // the band's rounded end.
    Leinwand l(736, 30);
    l.rundrechteck(0, 2, 736, 28, 6, senkrecht(rgb(60, 84, 118), rgb(30, 44, 66), 2, 28));
    l.rahmen(0, 2, 736, 28, 6, 1, mit_alpha(gold, 0.6f));
    return l;
}

Leinwand seite_pfeil(bool zurueck, bool gedrueckt) { return pfeil_knopf(36, 30, 5, 10, 24, 9, zurueck, gedrueckt); }

Leinwand seite_schliessen(bool gedrueckt)
{
    return knopf(96, 30, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(48, 70, 102), 6);
}

Leinwand sieger_tafel()
{
    Leinwand l = brett(646, 510);
    kopfband(l, 323, 290, 25, 24);  // the heading at y 76 on the screen
    // A spotlight behind the trophy.
    l.form([](float x, float y) { return sd_ellipse(x, y, 323, 230, 250, 190); },
           [](float x, float y) {
               const float dx = (x - 323) / 250, dy = (y - 230) / 190;
               return mit_alpha(rgb(255, 236, 170), std::max(0.0f, 0.22f * (1 - dx * dx - dy * dy)));
           },
           60, 30, 590, 430);
    wappen_platz(l, 3, 435);
    l.rundrechteck(60, 460, 600, 496, 8, mit_alpha(rgb(0, 0, 0), 0.3f));
    return l;
}

Leinwand sieger_pokal(int k)
{
    // The competition's trophy drawn five times its small size, centred on a clear ground.
    const int f = 5;
    const Leinwand gross = pokal(k, f);
    Leinwand l(640, 400);
    const int x0 = 320 - 33 * f, y0 = 40;
    for (int y = 0; y < 66 * f; ++y)
        for (int x = 0; x < 66 * f; ++x) {
            const Farbe& q = gross.at(x, y);
            if (q.a > 0) l.at(x0 + x, y0 + y) = q;
        }
    return l;
}

} // namespace datakit
