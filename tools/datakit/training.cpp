/*
 * Draws, in plain shapes, the pictures of the training screen and the session window: boards,
 * rows, bars, plates, bonus badges and short films. The drawing functions return their finished
 * picture by value and depend on their arguments, apart from a few function-local statics that
 * keep costly pieces after first use. For the films, sitzung_film_bilder gives an entry's frame
 * count and sitzung_film_bild sends a frame number, counted from 1, to the ambulance, the heart or
 * an attribute drill. The drills and the ambulance share the same pitch backdrop, and later shapes
 * cover earlier ones, so drawing order matters.
 */
#include "datakit/training.h"

#include "datakit/bauen.h"
#include "datakit/karte.h"
#include "datakit/schrift.h"
#include "datakit/transfer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace datakit {

using namespace farbe;

namespace {

constexpr float PI = 3.14159265358979f;
constexpr int FW = SITZUNG_FILM_BREITE, FH = SITZUNG_FILM_HOEHE;

// A list block of rows with thin lines between them.
void zeilenblock(Leinwand& l, float x0, float x1, float y, int zeilen)
{
    // The dark ground reaches one pixel above and below the rows. A block of n rows gets n - 1
    // separators, so the outer edges stay free of lines.
    l.rundrechteck(x0, y - 1, x1, y + 17 * zeilen + 1, 4, mit_alpha(rgb(0, 0, 0), 0.22f));
    for (int k = 1; k < zeilen; ++k) l.linie(x0 + 6, y + 17 * k, x1 - 6, y + 17 * k, 1, mit_alpha(kante_hell, 0.12f));
}

// The training ground the attribute films play on: a strip of pitch under an evening sky.
Leinwand trainingsplatz()
{
    Leinwand l(FW, FH);
    l.fuellen(senkrecht(rgb(30, 44, 78), rgb(86, 112, 150), 0, 46));
    for (int y = 46; y < FH; ++y)
        for (int x = 0; x < FW; ++x) {
            // The bands are 14 pixels wide and slant: two rows further down move the pattern one
            // pixel to the left. Starting y at 46 keeps the sum from going negative, where integer
            // division would round the other way.
            const bool streifen = ((x + (y - 46) / 2) / 14) % 2 == 0;
            Farbe c = streifen ? rgb(48, 122, 66) : rgb(40, 108, 58);
            // The dark tone weighs 0.35 at the horizon (54 / 54) and under 0.01 in the bottom row
            // (1 / 54), which gives the ground depth.
            c = mischen(c, rgb(20, 60, 34), static_cast<float>(FH - y) / (FH - 46) * 0.35f);
            l.at(x, y) = c;
        }
    l.linie(0, 46.5f, FW, 46.5f, 1, mit_alpha(weiss, 0.55f));
    // Cones of the drill and a goal in the distance.
    for (int k = 0; k < 4; ++k) {
        const float x = 18.0f + 34.0f * k, y = 84.0f - (k % 2) * 10.0f;
        l.polygon({x - 3, y + 3, x + 3, y + 3, x, y - 5}, rgb(236, 120, 40));
    }
    l.rahmen(96, 30, 132, 47, 0, 1.5f, weiss);
    // Floodlight glow.
    l.kreis(10, 8, 4, mit_alpha(rgb(255, 246, 200), 0.9f));
    l.kreis(10, 8, 9, mit_alpha(rgb(255, 246, 200), 0.15f));
    return l;
}

// A running figure, seen from the side, at phase t of its stride.
void laeufer(Leinwand& l, float x, float y, float t, Farbe trikot)
{
    // One whole unit of t is one full stride. The legs follow the sine and the arms the cosine, a
    // quarter stride apart: at t = 0.25 the feet stand 6 pixels to either side while the arms hang
    // straight down. The feet end at y + 2 and the head's centre is at y - 26, so y is close to
    // ground level.
    const float s = std::sin(t * 2 * PI), c = std::cos(t * 2 * PI);
    const Farbe haut = rgb(226, 186, 150), hose = rgb(30, 34, 44);
    l.linie(x, y - 10, x + 6 * s, y + 2, 2.6f, hose);
    l.linie(x, y - 10, x - 6 * s, y + 2, 2.6f, hose);
    l.rundrechteck(x - 3.5f, y - 22, x + 3.5f, y - 9, 2, trikot);
    l.linie(x, y - 19, x + 5 * c, y - 12, 2, haut);
    l.linie(x, y - 19, x - 5 * c, y - 12, 2, haut);
    l.kreis(x, y - 26, 3.6f, haut);
}

Leinwand attribut_film(int attribut, int bild, int bilder)
{
    // The backdrop is drawn once and copied for each frame. Draw into the copy only, or marks from
    // one frame would show up in later ones.
    static const Leinwand platz = trainingsplatz();
    Leinwand l = platz;
    // Frames count from 1: with 24 frames, frame 1 gives 0 and frame 24 gives 23/24, so frame 25
    // would be frame 1 again. The motions below use whole cycles of t wherever they must join up
    // at the loop. A frame number below 1 would make t negative.
    const float t = static_cast<float>((bild - 1) % bilder) / bilder;
    const Farbe trikot = attribut == 53 ? gold : attribut >= 47 ? rgb(230, 200, 40) : rgb(200, 40, 48);
    // Four drills in turn: dribbling between the cones, juggling, a shot at the goal, a
    // header; the keeper jumps for the ball, the star juggles in gold.
    const int art = attribut == 53 ? 1 : attribut >= 47 ? 3 : attribut % 4;
    switch (art) {
    case 0: {
        // The cosine eases the run from x = 20 to 116 at t = 0.5 and back, slowing down at both
        // turns.
        const float lauf = 0.5f - 0.5f * std::cos(t * 2 * PI);
        const float x = 20 + 96 * lauf;
        laeufer(l, x, 86, t * 4, trikot);
        const float ball_y = 88 - std::fabs(std::sin(t * 8 * PI)) * 6;
        // The sine is positive in the first half of the loop, so the ball sits to the right on the
        // way out and to the left on the way back, ahead of the runner both times.
        ball(l, x + (std::sin(t * 2 * PI) >= 0 ? 6.0f : -6.0f), ball_y, 3.2f, t * 6);
        break;
    }
    case 1: {
        laeufer(l, 62, 86, 0.25f + 0.05f * std::sin(t * 8 * PI), trikot);
        // The absolute sine makes four arcs per loop, each lifting the ball up to 30 pixels and
        // bringing it back to y = 86.
        const float hoehe = std::fabs(std::sin(t * 4 * PI));
        ball(l, 68, 86 - hoehe * 30, 3.2f, t * 8);
        if (attribut == 53)
            for (int k = 0; k < 5; ++k) {
                // A step of 1.26 is about a fifth of a full circle, so the five sparks are evenly
                // spread on an ellipse that turns once per loop.
                const float w = t * 2 * PI + k * 1.26f;
                l.kreis(62 + 22 * std::cos(w), 62 + 14 * std::sin(w), 1.4f, mit_alpha(gold, 0.9f));
            }
        break;
    }
    case 2: {
        // The run-up takes the first 0.4 of the loop and stops at x = 64, just short of the ball
        // resting at 72.
        const float anlauf = std::min(t / 0.4f, 1.0f);
        const float x = 24 + 40 * anlauf;
        laeufer(l, x, 86, t * 5, trikot);
        if (t < 0.4f) {
            ball(l, 72, 88, 3.2f, 0);
        } else {
            // The flight lasts from t = 0.4 to 0.8, then the clamp holds the ball in the goal at
            // (114, 40). The sine adds the arc: halfway, at f = 0.5, the ball is at x = 93 and y =
            // 88 - 24 - 14 = 50. Its radius shrinks from 3.2 to 2.2 as it moves away.
            const float f = std::min((t - 0.4f) / 0.4f, 1.0f);
            ball(l, 72 + (114 - 72) * f, 88 - (88 - 40) * f - 14 * std::sin(f * PI), 3.2f - f, t * 10);
        }
        break;
    }
    default: {
        // The jump fills the window from t = 0.3 to 0.7 and peaks at 0.5, where the figure is 10
        // pixels up.
        const float sprung = std::max(0.0f, std::sin((t - 0.3f) / 0.4f * PI)) * (t > 0.3f && t < 0.7f ? 1.0f : 0.0f);
        laeufer(l, 66, 86 - 10 * sprung, 0.25f, trikot);
        // f reaches 1 at mid-loop, when the ball's x meets the figure at 66. After that f - 1
        // drives the way back out: to the left for attributes from 47 up, otherwise to the right.
        const float f = t / 0.5f;
        if (t < 0.5f)
            ball(l, 8 + (66 - 8) * f, 40 + 20 * std::sin(f * PI) - 6, 3.2f, t * 6);
        else
            ball(l, 66 + (attribut >= 47 ? -40.0f : 48.0f) * (f - 1), 50 - 12 * (f - 1), 3.2f, t * 6);
        break;
    }
    }
    // The attribute in the corner, gently pulsing.
    static std::optional<Leinwand> bilder_cache[ATTRIBUTE];
    // The clamp keeps the index inside the cache, which has one slot per attribute. A slot is
    // filled on first use and then kept, so only the glow behind the picture changes from frame to
    // frame.
    const int a = std::clamp(attribut, 0, ATTRIBUTE - 1);
    if (!bilder_cache[a]) bilder_cache[a] = attribut_bild(a, Attributgroesse::mittel);
    const float glanz = 0.5f + 0.5f * std::sin(t * 2 * PI);
    l.kreis(119, 21, 22, mit_alpha(akzent_hell, 0.12f + 0.18f * glanz));
    l.einsetzen(*bilder_cache[a], 100, 2);
    l.rahmen(0, 0, FW, FH, 0, 2, rgb(8, 12, 20));
    return l;
}

void herz_form(Leinwand& l, float cx, float cy, float r, Farbe c)
{
    // Two circles form the lobes and a triangle the point. The sizes are multiples of r, so the
    // heart keeps its shape while it grows and beats.
    l.kreis(cx - r * 0.5f, cy - r * 0.2f, r * 0.55f, c);
    l.kreis(cx + r * 0.5f, cy - r * 0.2f, r * 0.55f, c);
    l.polygon({cx - r * 1.02f, cy - r * 0.05f, cx + r * 1.02f, cy - r * 0.05f, cx, cy + r * 1.05f}, c);
}

// The heart of a setback: it comes up in 24 frames, then beats with its pulse line.
Leinwand herz_film(int bild)
{
    Leinwand l(FW, FH);
    l.fuellen(senkrecht(rgb(40, 10, 16), rgb(12, 4, 8), 0, FH));
    // Growth ends at frame 24 with auf = 1. Frames 25 to 48 are one beating cycle with t from 0 to
    // 23/24, and frame 49 would equal frame 25, so playback can loop from there without repeating
    // the growth.
    const float auf = std::min(1.0f, static_cast<float>(bild) / 24.0f);
    const float t = bild > 24 ? static_cast<float>((bild - 25) % 24) / 24.0f : 0.0f;
    // Cutting off the negative half of the sine leaves two beats per cycle with a pause after
    // each. At a peak the radius goes from 14 to 19.
    const float schlag = bild > 24 ? std::max(0.0f, std::sin(t * 4 * PI)) : 0.0f;
    const float r = (14 + 5 * schlag) * auf;
    if (r > 0.5f) {
        herz_form(l, 70, 42, r + 3, mit_alpha(rgb(255, 80, 90), 0.25f));
        herz_form(l, 70, 42, r, rgb(214, 30, 48));
        l.kreis(63, 36, r * 0.18f, mit_alpha(weiss, 0.5f));
    }
    // The pulse line moving from left to right.
    const float kopf = bild > 24 ? t * FW : auf * FW;
    std::vector<float> p;
    for (int x = 0; x < static_cast<int>(kopf); x += 2) {
        // The spike repeats every 46 pixels. From the base at 84 it climbs to 64 at phase 24,
        // drops to 96 at phase 28 and returns towards the base by phase 31.
        const float phase = std::fmod(static_cast<float>(x), 46.0f);
        float y = 84;
        if (phase > 20 && phase < 24) y = 84 - (phase - 20) * 5;
        else if (phase >= 24 && phase < 28) y = 64 + (phase - 24) * 8;
        else if (phase >= 28 && phase < 31) y = 96 - (phase - 28) * 4;
        // p holds the previous point and is empty on the first pass, so the first segment starts
        // with the second point.
        if (!p.empty()) l.linie(p[0], p[1], static_cast<float>(x), y, 1.6f, rgb(90, 240, 120));
        p = {static_cast<float>(x), y};
    }
    l.rahmen(0, 0, FW, FH, 0, 2, rgb(8, 12, 20));
    return l;
}

// The ambulance drives on to the pitch, its light flashing.
Leinwand krankenwagen_film(int bild, int bilder)
{
    static const Leinwand platz = trainingsplatz();
    Leinwand l = platz;
    const float t = static_cast<float>((bild - 1) % bilder) / bilder;
    // The van is 46 pixels wide and starts at x = -50, fully outside on the left. With 24 frames
    // the last one puts it at about 141.7, just past the right edge, so the loop restarts unseen.
    const float x = -50 + t * (FW + 60);
    const float y = 66;
    l.rundrechteck(x, y, x + 46, y + 20, 3, weiss);
    l.rundrechteck(x + 30, y + 3, x + 44, y + 11, 2, rgb(120, 170, 210));
    l.rundrechteck(x + 8, y + 7, x + 20, y + 17, 0, rgb(214, 36, 44));
    l.rundrechteck(x + 12, y + 4, x + 16, y + 20, 0, weiss);
    l.rundrechteck(x + 9, y + 10, x + 19, y + 14, 0, weiss);
    l.rundrechteck(x + 12, y + 8, x + 16, y + 16, 0, rgb(214, 36, 44));
    l.rundrechteck(x + 9, y + 10, x + 19, y + 14, 0, rgb(214, 36, 44));
    l.kreis(x + 10, y + 21, 4, rgb(20, 20, 24));
    l.kreis(x + 36, y + 21, 4, rgb(20, 20, 24));
    // The light changes every three frames: on for 1 and 2, off for 3 to 5, on for 6 to 8. Frame
    // 24 is on as well and completes the group with 1 and 2 across the loop.
    const bool an = (bild / 3) % 2 == 0;
    l.rundrechteck(x + 20, y - 4, x + 27, y, 1, an ? rgb(60, 130, 255) : rgb(30, 50, 100));
    if (an) l.kreis(x + 23.5f, y - 2, 8, mit_alpha(rgb(80, 150, 255), 0.3f));
    l.rahmen(0, 0, FW, FH, 0, 2, rgb(8, 12, 20));
    return l;
}

const Schrift_Bild& fett(int pixel) { return schrift_satz("DejaVuSans-Bold.ttf", pixel, schriftordner()); }

} // namespace

// ---- the training screen

Leinwand training_brett()
{
    const int w = 794, h = 478;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 10, rgb(40, 56, 80), rgb(18, 26, 40));
    // The squad: heading strip, the eleven, the bench, the rest.
    l.rundrechteck(4, 10, 466, 27, 4, mit_alpha(rgb(0, 0, 0), 0.32f));
    l.linie(8, 27.5f, 462, 27.5f, 1, mit_alpha(akzent_hell, 0.5f));
    // The blocks step by 17 pixels a row, the height of training_zeile. If either changes, the
    // other has to follow.
    zeilenblock(l, 4, 466, 50, 11);
    zeilenblock(l, 4, 466, 258, 6);
    zeilenblock(l, 4, 466, 381, 3);
    // The chosen player, the attribute window and the attribute being learned.
    kasten(l, 474, 8, 788, 136);
    kasten(l, 474, 142, 788, 300);
    kasten(l, 474, 306, 788, 470, 0.3f);
    l.rundrechteck(635, 170, 703, 238, 8, rgb(8, 12, 18));
    l.rahmen(635, 170, 703, 238, 8, 2, mit_alpha(gold, 0.8f));
    return l;
}

Leinwand training_zeile(bool an)
{
    const int w = 456, h = 17;
    Leinwand l(w, h);
    if (an) {
        l.rundrechteck(0, 0, w, h, 3, senkrecht(rgb(96, 80, 30, 0.75f), rgb(60, 48, 16, 0.75f), 0, h));
        l.rahmen(0, 0, w, h, 3, 1, gold);
    } else {
        l.rundrechteck(0, 0, w, h, 3, mit_alpha(rgb(20, 30, 46), 0.55f));
        l.linie(4, h - 0.5f, w - 4, h - 0.5f, 1, mit_alpha(kante_hell, 0.2f));
    }
    return l;
}

Leinwand training_knopf(int w, int h, bool gedrueckt, Farbe basis)
{
    return knopf(w, h, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, basis, 6);
}

// ---- the session window

Leinwand sitzung_tafel()
{
    const int w = 636, h = 400;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 12, rgb(38, 54, 80), rgb(14, 20, 32));
    // The face and the player's plate at the top.
    kasten(l, 60, 6, 470, 76);
    // The climbing bar's shaft with its scale.
    l.rundrechteck(100, 124, 116, 352, 5, rgb(6, 10, 16));
    l.rahmen(100, 124, 116, 352, 5, 1.5f, mit_alpha(kante_hell, 0.6f));
    for (int k = 0; k <= 10; ++k) {
        // Ten steps of 21.9 pixels span 219, the height of the picture from
        // sitzung_balken_senkrecht, from 348 up to 129. The ticks at 0, 5 and 10 are longer.
        const float y = 348 - k * 21.9f;
        l.linie(118, y, k % 5 == 0 ? 128.0f : 123.0f, y, 1, mit_alpha(kante_hell, 0.7f));
    }
    // The attribute's corner and the film's frame.
    kasten(l, 476, 78, 624, 166);
    // The frame is 144 x 104, which leaves a margin of 2 pixels around a 140 x 100 film.
    l.rundrechteck(481, 266, 625, 370, 4, rgb(4, 6, 10));
    l.rahmen(481, 266, 625, 370, 4, 2, mit_alpha(akzent, 0.9f));
    // The band of the buttons.
    l.linie(20, 344, w - 20, 344, 1, mit_alpha(akzent_hell, 0.3f));
    return l;
}

Leinwand lern_tafel()
{
    Leinwand l(266, 80);
    tafel(l, 0, 0, 266, 80, 6, rgb(28, 40, 60), rgb(16, 22, 34));
    l.rahmen(0, 0, 266, 80, 6, 1, mit_alpha(schiefer_hell, 0.8f));
    return l;
}

Leinwand sitzung_balken_senkrecht()
{
    Leinwand l(12, 219);
    for (int y = 0; y < 219; ++y) {
        // Dividing by 218, the last row's index, lets the bottom row reach exactly 1. Row 109
        // gives 0.5, where both halves of the blend meet in the same yellow.
        const float v = static_cast<float>(y) / 218.0f;  // 0 at the top
        Farbe c = v < 0.5f ? mischen(rgb(230, 40, 40), rgb(240, 200, 40), v * 2) : mischen(rgb(240, 200, 40), rgb(60, 200, 90), (v - 0.5f) * 2);
        for (int x = 0; x < 12; ++x) {
            // The shine is strongest in column 4 and falls to 0.125 in column 11, so the flat bar
            // looks rounded and lit from the left.
            const float glanz = 1.0f - std::fabs(x - 4.0f) / 8.0f;
            l.at(x, y) = heller(c, 0.25f * glanz);
        }
    }
    return l;
}

Leinwand auto_anzeige(bool an)
{
    Leinwand l(40, 40);
    l.kreis(20, 20, 19, rgb(6, 10, 16));
    l.ring(20, 20, 18, 2, an ? gold : mit_alpha(kante_hell, 0.6f));
    const Farbe c = an ? rgb(80, 220, 110) : rgb(110, 120, 132);
    // A hand raised: stop at the goal.
    l.rundrechteck(13, 16, 27, 30, 4, c);
    // The fingers are 2.5 wide at a pitch of 3.5 and end at y = 18, two pixels inside the palm, so
    // that no gap shows.
    for (int k = 0; k < 4; ++k) l.rundrechteck(13.5f + 3.5f * k, 8, 16.0f + 3.5f * k, 18, 1.2f, c);
    return l;
}

Leinwand fortschritt_balken(bool voll, Farbe farbe)
{
    Leinwand l(183, 12);
    if (voll) {
        l.rundrechteck(0, 0, 183, 12, 4, senkrecht(heller(farbe, 0.35f), dunkler(farbe, 0.25f), 0, 12));
        l.linie(4, 2.5f, 179, 2.5f, 1, mit_alpha(weiss, 0.35f));
    } else {
        l.rundrechteck(0, 0, 183, 12, 4, rgb(10, 14, 22));
        l.rahmen(0, 0, 183, 12, 4, 1, mit_alpha(kante_hell, 0.45f));
    }
    return l;
}

Leinwand bericht_tafel(int w, int h, Farbe rand)
{
    Leinwand l(w, h);
    tafel(l, 0, 0, static_cast<float>(w), static_cast<float>(h), 8, rgb(30, 42, 62), rgb(14, 20, 30));
    l.rahmen(1, 1, w - 1.0f, h - 1.0f, 8, 2, rand);
    return l;
}

Leinwand abzug_marke()
{
    Leinwand l(30, 20);
    l.rundrechteck(0, 0, 30, 20, 6, rgb(170, 32, 40));
    l.rahmen(0, 0, 30, 20, 6, 1, mit_alpha(weiss, 0.6f));
    return l;
}

Leinwand gelernt_tafel()
{
    const int w = 334, h = 350;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 12, rgb(44, 60, 88), rgb(16, 22, 34));
    l.rahmen(2, 2, w - 2, h - 2, 11, 2, mit_alpha(gold, 0.85f));
    l.rundrechteck(5, 4, 329, 248, 6, rgb(4, 6, 10));
    kasten(l, 5, 248, 329, 300);
    return l;
}

Leinwand bonus_symbol(int frame)
{
    Leinwand l(40, 40);
    const float t = static_cast<float>(frame) / BONUS_SYMBOL_FRAMES;
    // A gold coin that turns and shines; it grows in over the first frames.
    const float breite = 6 + std::fabs(std::cos(t * 4 * PI)) * 12;
    const float hoch = 17;
    l.form([=](float x, float y) { return sd_ellipse(x, y, 20, 20, breite + 2, hoch + 2); }, rgb(120, 84, 20), 0, 0, 40, 40);
    l.form([=](float x, float y) { return sd_ellipse(x, y, 20, 20, breite, hoch); },
           senkrecht(rgb(255, 236, 140), rgb(206, 150, 40), 5, 35), 0, 0, 40, 40);
    // The star is left out while the coin is nearly edge-on. Its x offsets scale with the coin's
    // width, so it narrows along with it.
    if (breite > 9) {
        l.polygon({20, 20 - hoch * 0.55f, 20 + breite * 0.18f, 20 - hoch * 0.1f, 20 + breite * 0.55f, 20 - hoch * 0.1f,
                   20 + breite * 0.25f, 20 + hoch * 0.2f, 20 + breite * 0.35f, 20 + hoch * 0.6f, 20, 20 + hoch * 0.35f,
                   20 - breite * 0.35f, 20 + hoch * 0.6f, 20 - breite * 0.25f, 20 + hoch * 0.2f, 20 - breite * 0.55f,
                   20 - hoch * 0.1f, 20 - breite * 0.18f, 20 - hoch * 0.1f},
                  rgb(255, 250, 220));
    }
    return l;
}

int bonus_zahl_frames(int k) { return k == 4 ? 33 : 30; }

Leinwand bonus_zahl(int k, int frame)
{
    const int w = 76, h = 34;
    Leinwand l(w, h);
    const int n = bonus_zahl_frames(k);
    // t reaches 1 on the last frame, when the badge has risen from y = 6 to 2. The max guards the
    // division should a count of 1 ever be used.
    const float t = static_cast<float>(frame) / std::max(1, n - 1);
    char s[8];
    std::snprintf(s, sizeof s, "+%d", 25 * k);
    const Farbe c = k == 4 ? rgb(255, 214, 70) : rgb(150, 250, 170);
    static std::optional<Leinwand> texte[4];
    // The caption depends only on k, so it is rendered once per amount and kept. k must be 1 to 4,
    // as k - 1 is the index here.
    if (!texte[k - 1]) texte[k - 1] = text(fett(20), s, c);
    // A badge that pops up and rises a little.
    const Leinwand& tx = *texte[k - 1];
    const float y = 6 - 4 * t;
    // The badge pops up at 0.8, 0.85, 0.9 and 0.95 of its size in frames 0 to 3, then stays full.
    // The text is not scaled, only centred anew.
    const float puls = frame < 4 ? 0.8f + 0.05f * frame : 1.0f;
    const float bx = (w - 64 * puls) / 2, bh = 26 * puls;
    l.rundrechteck(bx, y, w - bx, y + bh, 8, senkrecht(rgb(30, 90, 60), rgb(12, 44, 28), y, y + bh));
    l.rahmen(bx, y, w - bx, y + bh, 8, 1.5f, k == 4 ? farbe::gold : mit_alpha(farbe::akzent_hell, 0.9f));
    l.einsetzen(tx, (w - tx.breite()) / 2, static_cast<int>(y + (bh - tx.hoehe()) / 2));
    return l;
}

int sitzung_film_bilder(int eintrag)
{
    // The heart needs 24 frames to grow and 24 for its beating cycle; herz_film relies on this
    // split.
    if (eintrag == 10) return 48;
    return 24;
}

Leinwand sitzung_film_bild(int eintrag, int bild)
{
    // Entries 9 and 10 are taken out first, because the subtraction below would give them negative
    // attributes. Entries 11 to 50 become 0 to 39, while 51 maps to 53, the gold figure, and 52 to
    // 47, the keeper's drill.
    if (eintrag == 9) return krankenwagen_film(bild, sitzung_film_bilder(eintrag));
    if (eintrag == 10) return herz_film(bild);
    const int attribut = eintrag == 51 ? 53 : eintrag == 52 ? 47 : eintrag - 11;
    return attribut_film(attribut, bild, sitzung_film_bilder(eintrag));
}

} // namespace datakit
