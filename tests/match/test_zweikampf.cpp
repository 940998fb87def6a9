// Challenges for the ball, rebounds, and a live match whose objects stay finite.
#include "match/spielfeld_animation.h"
#include "match/spielfeld_frame.h"
#include "match_welt.h"
#include "match/spielfeld_zweikampf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {

struct Zweikampf : Live_Spiel {
    static constexpr int HALTER = 5, GEGNER = 22;
    // Plain sides and players: full effort, no tactic bonus, no attributes, ball on the ground.
    void neutral()
    {
        for (int s = 0; s < 2; ++s) {
            d->einsatzwert[s] = 100;
            d->taktik[s][5] = 50;
            d->taktik[s][9] = 0;
            d->taktik_abgeleitet[s][5] = 0;
        }
        for (int e : {HALTER, GEGNER}) {
            Spielfeld_Spieler& sp = d->spieler[e];
            sp.staerke = 9999;
            sp.deckt = -1;
            sp.duell_merker = 0;
            std::memset(sp.sonder, 0, sizeof sp.sonder);
            d->objekt[e].aktion = 0;
        }
        d->laengenfaktor = 1.0f;
        d->angezeigt = 0;
        d->objekt[OBJ_BALL].z = 0.0f;
    }
    // Open play with the ball loose and every player off the pitch, standing, deciding
    // nothing: a scan over the players then finds only those a case puts back.
    void offenes_spiel_leer()
    {
        d->phase = PHASE_SPIEL;
        d->standard_laeuft = 0;
        d->ball_frei = 1;
        d->ballhalter = -1;
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            Spielfeld_Objekt& o = d->objekt[k];
            o.y = -100.0f;  // off the pitch: not in the scan
            o.vx = o.vy = 0.0f;
            o.entscheiden = o.aktion = o.ohne_ball_link = 0;
            o.reaktion = 0.0f;
            d->angestossen[k] = 0;
        }
    }
    int siege(int n)
    {
        int w = 0;
        for (int i = 0; i < n; ++i) w += Spielfeld_Zweikampf_Gewinnt(d, HALTER, GEGNER) ? 1 : 0;
        return w;
    }
};

// The holder's ball skill against the challenger's tackling: the stronger side wins the
// more duels, each within the range its keep chance gives.
TEST_F(Zweikampf, TheStrongerWinsMoreOftenOverManyDraws)
{
    neutral();
    struct Fall {
        int halter, gegner;
        double anteil;  // the challenger's share of the duels
    };
    const Fall faelle[] = {
        {900, 600, 200.0 / 1701},   // holder clearly stronger: keep chance 1500
        {700, 700, 600.0 / 1701},   // even: 1100
        {700, 650, 400.0 / 1701},   // holder a little stronger: 1250 + 50
        {600, 900, 1000.0 / 1701},  // challenger clearly stronger: raised to 700
    };
    constexpr int N = 3000;
    double vorher = -1.0;
    for (const Fall& f : faelle) {
        d->spieler[HALTER].faehigkeit[8] = static_cast<int16_t>(f.halter);
        d->spieler[GEGNER].faehigkeit[3] = static_cast<int16_t>(f.gegner);
        const double anteil = static_cast<double>(siege(N)) / N;
        EXPECT_NEAR(anteil, f.anteil, 0.04) << f.halter << " vs " << f.gegner;
        if (f.halter - f.gegner < 0) { EXPECT_GT(anteil, vorher); }
        vorher = anteil;
    }
    // In the air heading counts for both.
    d->objekt[OBJ_BALL].z = 200.0f;
    d->spieler[HALTER].faehigkeit[17] = 500;
    d->spieler[GEGNER].faehigkeit[17] = 900;
    EXPECT_EQ(Spielfeld_Zweikampf_Haltechance(d, HALTER, GEGNER), 700);
    d->spieler[HALTER].faehigkeit[17] = 900;
    d->spieler[GEGNER].faehigkeit[17] = 500;
    EXPECT_EQ(Spielfeld_Zweikampf_Haltechance(d, HALTER, GEGNER), 1500);
}

// Attribute flags and the untouchable action override the strengths.
TEST_F(Zweikampf, FlagsAndTheShieldingActionDecideAlone)
{
    neutral();
    d->spieler[HALTER].faehigkeit[8] = 100;
    d->spieler[GEGNER].faehigkeit[3] = 999;
    d->spieler[HALTER].sonder[4] = 1;  // attribute 39
    EXPECT_EQ(siege(300), 0);
    d->spieler[HALTER].sonder[4] = 0;
    d->objekt[HALTER].aktion = 22;
    EXPECT_EQ(siege(300), 0);
    d->objekt[HALTER].aktion = 0;
    d->spieler[HALTER].faehigkeit[8] = 999;
    d->spieler[GEGNER].faehigkeit[3] = 100;
    d->spieler[GEGNER].sonder[4] = 1;
    EXPECT_EQ(Spielfeld_Zweikampf_Haltechance(d, HALTER, GEGNER), 0);
    EXPECT_GE(siege(300), 295) << "only a draw of 0 out of 0..1700 saves the holder";
    // A deep line costs the holder 400; he still counts as the stronger (floor 800).
    d->spieler[GEGNER].sonder[4] = 0;
    d->spieler[HALTER].faehigkeit[8] = 700;
    d->spieler[GEGNER].faehigkeit[3] = 700;
    EXPECT_EQ(Spielfeld_Zweikampf_Haltechance(d, HALTER, GEGNER), 1100);
    d->taktik[0][9] = 1;
    EXPECT_EQ(Spielfeld_Zweikampf_Haltechance(d, HALTER, GEGNER), 800);
}

// A rebound keeps its speed in proportion; an axis on which the ball stood keeps all.
TEST(Abprall, TheKeptShareIsFiniteForAStillAxis)
{
    EXPECT_FLOAT_EQ(Spielfeld_Abprall_Anteil(400.0f, -200.0f, -100.0f, 100.0f), 37.5f);
    EXPECT_FLOAT_EQ(Spielfeld_Abprall_Anteil(0.0f, 800.0f, 0.0f, -400.0f), 75.0f);
    EXPECT_FLOAT_EQ(Spielfeld_Abprall_Anteil(0.0f, 0.0f, 0.0f, 0.0f), 100.0f);
}

bool endlich(const Spielfeld_Objekt& o)
{
    const float w[] = {o.vx, o.vy, o.vz, o.x, o.y, o.z, o.reaktion, o.sperre_a, o.sperre_b};
    for (float f : w)
        if (!std::isfinite(f)) return false;
    for (const Anweisung& a : o.anweisungen)
        if (!std::isfinite(a.tempo) || !std::isfinite(a.ziel_x) || !std::isfinite(a.ziel_y) ||
            !std::isfinite(a.steig_tempo))
            return false;
    return true;
}

// A live match played on for a while: every object stays finite in every frame and the
// scan keeps its per-frame results in range.
// The duels' distance is std::hypot's to the last bit: on the pitch, at its edges, far
// outside, tiny, huge, infinite and no number.
TEST(Zweikampf_Abstand, GivesHypotBitForBit)
{
    const auto bits = [](float v) {
        uint32_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return std::isnan(v) ? 0x7fc00000u : b;
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float fmax = std::numeric_limits<float>::max(), fmin = std::numeric_limits<float>::denorm_min();
    const float faelle[][4] = {
        {0.0f, 0.0f, 0.0f, 0.0f},       {5400.0f, 3403.0f, 5400.0f, 3403.0f}, {0.0f, 0.0f, 10800.0f, 6806.0f},
        {1.0f, 0.0f, 0.0f, 0.0f},       {-0.0f, 3.0f, 0.0f, -4.0f},           {fmin, fmin, 0.0f, 0.0f},
        {fmax, fmax, 0.0f, 0.0f},       {fmax, 0.0f, -fmax, 0.0f},            {1e-30f, 3e-30f, -2e-30f, 0.0f},
        {inf, 0.0f, 0.0f, 0.0f},        {0.0f, 0.0f, 0.0f, inf},              {nan, 0.0f, 0.0f, 0.0f},
        {inf, nan, 0.0f, 0.0f},         {2400.5f, 4403.25f, 2399.75f, 4401.0f},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(bits(Spielfeld_Zweikampf_Abstand(f[0], f[1], f[2], f[3])), bits(std::hypot(f[0] - f[2], f[1] - f[3])))
            << f[0] << " " << f[1] << " " << f[2] << " " << f[3];
    // Points on and around the pitch, and points of every size.
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<float> feld(-1000.0f, 12000.0f);
    std::uniform_int_distribution<uint32_t> roh(0, 0xffffffffu);
    const auto beliebig = [&] {
        const uint32_t b = roh(zufall);
        float v = 0.0f;
        std::memcpy(&v, &b, sizeof v);
        return v;
    };
    int abweichungen = 0;
    for (int i = 0; i < 400000; ++i) {
        const bool weit = i % 4 == 3;
        const float p[4] = {weit ? beliebig() : feld(zufall), weit ? beliebig() : feld(zufall),
                            weit ? beliebig() : feld(zufall), weit ? beliebig() : feld(zufall)};
        abweichungen += bits(Spielfeld_Zweikampf_Abstand(p[0], p[1], p[2], p[3])) !=
                        bits(std::hypot(p[0] - p[2], p[1] - p[3]));
    }
    EXPECT_EQ(abweichungen, 0);
}

TEST(Zweikampf_Abstand, ASumIsBelowALimitWhenItsRootIs)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const auto wurzel_unter = [](double q, float g) { return static_cast<float>(std::sqrt(q)) < g; };
    for (const float g : {1.0f, 230.0f, 3500.0f, 10800.0f}) {
        SCOPED_TRACE(g);
        // The squares of the limit, of the limit less one and of the floats beside them,
        // and the sums beside each.
        const double G = g, vor = std::nextafter(g, 0.0f), nach = std::nextafter(g, 2.0f * g);
        const double grenzen[] = {G * G, (G - 1.0) * (G - 1.0), vor * vor, nach * nach, (G - 0.5) * (G - 0.5)};
        for (const double q : grenzen)
            for (const double r : {std::nextafter(q, 0.0), q, std::nextafter(q, inf)})
                EXPECT_EQ(Spielfeld_Zweikampf_Unter(r, g), wurzel_unter(r, g)) << r;
        for (const double q : {0.0, inf, nan, std::numeric_limits<double>::max()})
            EXPECT_EQ(Spielfeld_Zweikampf_Unter(q, g), wurzel_unter(q, g)) << q;
    }
    // Points around the ball at about the limit, their sums taken as the duels take them,
    // held to the distance itself; and points that are no number or infinitely far.
    const auto summe = [](float ax, float ay, float bx, float by) {
        const float x = ax - bx, y = ay - by;
        const double dx = x, dy = y;
        return dx * dx + dy * dy;
    };
    std::mt19937 zufall(17);
    std::uniform_real_distribution<float> winkel(0.0f, 6.2831853f), rand(-1.5f, 0.5f), ort(0.0f, 10800.0f);
    int abweichungen = 0;
    for (int i = 0; i < 200000; ++i) {
        const float g = i % 2 ? 230.0f : 3500.0f, bx = ort(zufall), by = ort(zufall), w = winkel(zufall);
        const float r = g + rand(zufall), ax = bx + r * std::cos(w), ay = by + r * std::sin(w);
        abweichungen += Spielfeld_Zweikampf_Unter(summe(ax, ay, bx, by), g) !=
                        (Spielfeld_Zweikampf_Abstand(ax, ay, bx, by) < g);
    }
    EXPECT_EQ(abweichungen, 0);
    const float finf = std::numeric_limits<float>::infinity(), fnan = std::numeric_limits<float>::quiet_NaN();
    for (const float a : {finf, -finf, fnan})
        EXPECT_EQ(Spielfeld_Zweikampf_Unter(summe(a, 10.0f, 0.0f, 0.0f), 230.0f),
                  Spielfeld_Zweikampf_Abstand(a, 10.0f, 0.0f, 0.0f) < 230.0f) << a;
}

TEST_F(Zweikampf, ALiveMatchStaysFiniteFrameByFrame)
{
    uint32_t jetzt = 1000;
    for (int n = 0; n < 1500; ++n) {
        jetzt += 45;
        uint8_t ende = 0;
        Spielfeld_Frame(d, 0, &ende, jetzt);
        for (int o = 0; o < SPIELFELD_OBJEKTE; ++o) ASSERT_TRUE(endlich(d->objekt[o])) << "object " << o << " frame " << n;
        ASSERT_LE(d->abseits_spieler, 5400.0f);
        ASSERT_GE(d->abseits_spieler, 0.0f);
        for (int s = 0; s < 2; ++s) {
            const int k = d->naechster[s][0];
            ASSERT_TRUE(k == -1 || (k >= s * SPIELFELD_SEITE && k < (s + 1) * SPIELFELD_SEITE)) << k;
        }
    }
}

// A player is woken to think again when the ball is under 35 m from him, or when a dead
// ball or a keeper's lost link puts him at 20 m; farther off he is left alone, unless he
// is in the middle of a move that reaches for the ball: such a move that the ball does
// not come to loses its link to it.
TEST_F(Zweikampf, OnlyPlayersWithinReachOfTheBallAreWoken)
{
    int greift = -1;
    for (int a = 0; a < ANIMATION_ANZAHL && greift < 0; ++a)
        if (Spielfeld_Animationen[a].kontakt_phase > 0 && Spielfeld_Animationen[a].link_animation != -1) greift = a;
    ASSERT_GE(greift, 0);
    ASSERT_LE(Spielfeld_Animationen[ANIM_STEHEN].kontakt_phase, 0);
    int torwart = -1;
    for (int k = 0; k < SPIELFELD_SEITE && torwart < 0; ++k)
        if (d->objekt[k].torwart) torwart = k;
    ASSERT_GE(torwart, 0);
    constexpr int FELD = 5;
    ASSERT_FALSE(d->objekt[FELD].torwart);

    struct Fall {
        int p;
        float abstand;
        bool ball_tot, ohne_link, greifend;
        bool geweckt, link_verloren;
    } const faelle[] = {
        {FELD, 3499.0f, false, false, false, true, false},   {FELD, 3500.0f, false, false, false, false, false},
        {FELD, 6000.0f, true, false, false, true, false},    {FELD, 6000.0f, false, false, false, false, false},
        {torwart, 6000.0f, false, true, false, true, true},  {torwart, 6000.0f, false, false, false, false, false},
        {FELD, 6000.0f, false, false, true, false, true},
    };
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "player " << f.p << " at " << f.abstand);
        offenes_spiel_leer();
        ball.aktiv = f.ball_tot ? 0 : 1;
        ball.x = 3000.0f;
        ball.y = 3400.0f;
        ball.z = 0.0f;
        ball.vx = ball.vy = 0.0f;
        Spielfeld_Zweikampf_Ball_Merken(ball.x, ball.y);
        Spielfeld_Objekt& P = d->objekt[f.p];
        P.x = ball.x + f.abstand;
        P.y = ball.y;
        P.ohne_ball_link = f.ohne_link ? 1 : 0;
        Anweisung& I = P.anweisungen[P.slot & 3];
        I.animation = f.greifend ? greift : ANIM_STEHEN;
        I.anim_phase = static_cast<int8_t>(f.greifend ? Spielfeld_Animationen[greift].kontakt_phase + 3 : 0);
        Spielfeld_Zweikaempfe(d);
        // (The wake-up that marks him; being the side's nearest may ask him to decide as well.)
        EXPECT_EQ(d->angestossen[f.p] != 0, f.geweckt);
        EXPECT_EQ(P.ohne_ball_link != 0, f.link_verloren);
    }
    d->objekt[OBJ_BALL].aktiv = 1;
}

// Near the ball: the holder counts as at it under 2.30 m, and a player the ball passed in
// this frame is reached by the sweep of its path although it now lies beyond his reach;
// a player farther off is only woken, and not while a move, a reaction, an earlier
// wake-up or a set piece keeps him busy.
TEST_F(Zweikampf, NearTheBallTheHolderAndTheBallsPathCount)
{
    constexpr int FELD = 5;
    ASSERT_FALSE(d->objekt[FELD].torwart);
    enum Beschaeftigt { FREI, ANGESTOSSEN, AKTION, REAKTION, STANDARD };
    struct Fall {
        const char* name;
        float px, py, alt_x;  // the player; the ball is at (3150, 3400) and came along y = 3400
        bool halter;
        Beschaeftigt beschaeftigt;
        bool am_ball, nimmt, entscheidet;
    } const faelle[] = {
        {"holder just inside", 3379.0f, 3400.0f, 3150.0f, true, FREI, true, false, true},
        {"holder at 2.30 m", 3380.0f, 3400.0f, 3150.0f, true, FREI, false, false, true},
        {"passed in the frame", 3000.0f, 3430.0f, 2850.0f, false, FREI, true, true, true},
        {"not yet passed", 3000.0f, 3430.0f, 3100.0f, false, FREI, false, false, true},
        {"far and free", 4150.0f, 3400.0f, 3150.0f, false, FREI, false, false, true},
        {"far, woken before", 4150.0f, 3400.0f, 3150.0f, false, ANGESTOSSEN, false, false, false},
        {"far, in an action", 4150.0f, 3400.0f, 3150.0f, false, AKTION, false, false, false},
        {"far, reacting", 4150.0f, 3400.0f, 3150.0f, false, REAKTION, false, false, false},
        {"far, set piece", 4150.0f, 3400.0f, 3150.0f, false, STANDARD, false, false, false},
    };
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        offenes_spiel_leer();
        neutral();
        ball.aktiv = 1;
        ball.x = 3150.0f;
        ball.y = 3400.0f;
        ball.z = 0.0f;
        ball.vx = ball.vy = 0.0f;
        Spielfeld_Zweikampf_Ball_Merken(f.alt_x, ball.y);
        d->foul = 0;
        d->ball_zustand = 0;
        d->deckung[0] = d->deckung[1] = -1;
        Spielfeld_Objekt& P = d->objekt[FELD];
        d->spieler[FELD].status = SF_STATUS_FELD;
        P.aktiv = 1;
        P.x = f.px;
        P.y = f.py;
        P.sperre_a = 0.0f;
        Anweisung& I = P.anweisungen[P.slot & 3];
        I.animation = ANIM_STEHEN;
        I.anim_phase = 0;
        d->ballhalter = f.halter ? FELD : -1;
        // Already his side's nearest: the wake-up of a new nearest leaves him alone.
        d->naechster[seite_von(FELD)][0] = FELD;
        d->angestossen[FELD] = f.beschaeftigt == ANGESTOSSEN ? 1 : 0;
        P.aktion = static_cast<uint8_t>(f.beschaeftigt == AKTION ? AKTION_ECKE : AKTION_KEINE);
        P.reaktion = f.beschaeftigt == REAKTION ? 0.5f : 0.0f;
        d->standard_laeuft = f.beschaeftigt == STANDARD ? 1 : 0;
        Spielfeld_Zweikaempfe(d);
        EXPECT_EQ(d->halter_am_ball != 0, f.am_ball);
        EXPECT_EQ(!f.halter && d->ballhalter == FELD, f.nimmt);
        EXPECT_EQ(P.entscheiden != 0, f.entscheidet);
    }
    d->standard_laeuft = 0;
}

// Each side's nearest player: the one nearest to where the ball will be in a second, or,
// for the player his side sends to the ball, nearest to the ball itself; on a tie of the
// distances as floats the first in order stays. Cases: a plain choice per side, the
// look-ahead against the ball, the player sent judged at the ball, a nearer later player,
// and pairs whose sums of squares differ while their distances round to the same float
// (up and down from the sums' roots).
TEST_F(Zweikampf, EachSidesNearestIsFoundAtTheBallsLookAhead)
{
    struct Stand {
        int p;
        float x, y;
    };
    struct Fall {
        const char* name;
        float bx, by, vx, vy;
        int deckung[2];
        Stand stand[4];
        int naechster[2];
    };
    constexpr Stand LEER{-1, 0.0f, 0.0f};
    constexpr float WINZIG = 6.103515625e-05f;  // 1000 - 999.99994 on a float axis
    const Fall faelle[] = {
        {"one per side", 3000.0f, 3400.0f, 0.0f, 0.0f, {-1, -1},
         {{3, 4000.0f, 3400.0f}, {20, 2500.0f, 3400.0f}, LEER, LEER}, {3, 20}},
        {"look-ahead", 3000.0f, 3400.0f, 800.0f, 0.0f, {-1, -1},
         {{2, 2600.0f, 3400.0f}, {4, 3700.0f, 3400.0f}, {19, 2200.0f, 3400.0f}, {21, 4000.0f, 3400.0f}}, {4, 21}},
        {"sent to the ball", 3000.0f, 3400.0f, 800.0f, 0.0f, {2, -1},
         {{2, 3100.0f, 3400.0f}, {4, 3650.0f, 3400.0f}, {19, 3600.0f, 3400.0f}, LEER}, {2, 19}},
        {"later and nearer", 3000.0f, 3400.0f, 0.0f, 300.0f, {-1, -1},
         {{1, 3000.0f, 5000.0f}, {9, 3000.0f, 3900.0f}, {18, 3000.0f, 1000.0f}, {23, 3000.0f, 2500.0f}}, {9, 23}},
        {"later and nearer by a hair", 3000.0f, 3400.0f, 0.0f, 0.0f, {-1, 18},
         {{1, 3000.0f, 4400.0f}, {2, 3000.0f, 4399.75f}, {18, 3000.0f, 2899.75f}, {19, 3000.0f, 2900.0f}}, {2, 19}},
        {"same float, rounded down", 3000.0f, 3400.0f, 0.0f, 0.0f, {-1, -1},
         {{1, 4000.0f, 3400.2f}, {2, 2000.0f, 3400.0f}, {18, 3000.0f, 4400.0f}, {19, 3000.2f, 2400.0f}}, {1, 18}},
        {"same float, rounded up", 1000.0f, 1000.0f, 0.0f, 0.0f, {-1, -1},
         {{1, WINZIG, 1000.25f}, {2, 1000.33f, WINZIG}, {18, 1000.0f, 2000.0f}, {19, 2000.0f, 1000.25f}}, {1, 18}},
    };
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        offenes_spiel_leer();
        ball.aktiv = 1;
        ball.x = f.bx;
        ball.y = f.by;
        ball.z = 0.0f;
        ball.vx = f.vx;
        ball.vy = f.vy;
        Spielfeld_Zweikampf_Ball_Merken(ball.x, ball.y);
        d->deckung[0] = f.deckung[0];
        d->deckung[1] = f.deckung[1];
        for (const Stand& st : f.stand) {
            if (st.p < 0) continue;
            d->spieler[st.p].status = SF_STATUS_FELD;
            d->objekt[st.p].aktiv = 1;
            d->objekt[st.p].x = st.x;
            d->objekt[st.p].y = st.y;
        }
        Spielfeld_Zweikaempfe(d);
        for (int s = 0; s < 2; ++s) {
            const int k = f.naechster[s];
            EXPECT_EQ(d->naechster[s][0], k) << "side " << s;
            for (const Stand& st : f.stand) {
                if (st.p != k) continue;
                const bool am_ball = d->deckung[s] == k;
                const float zx = am_ball ? f.bx : f.bx + f.vx, zy = am_ball ? f.by : f.by + f.vy;
                EXPECT_EQ(d->naechster_abstand[s][0], Spielfeld_Zweikampf_Abstand(st.x, st.y, zx, zy)) << "side " << s;
            }
        }
    }
}

} // namespace
