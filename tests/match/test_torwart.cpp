// The goalkeeper: where he stands against balls from a table of angles and set pieces,
// when he comes off his line, his saves against many shots on target, the penalty guess,
// and how he lets a caught ball go.
#include "match/animation_tabelle.h"
#include "match/ki_torwart.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_frame.h"
#include "match_welt.h"
#include "platform/util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

struct Torwart : Live_Spiel {
    int tw[2] = {-1, -1};

    void SetUp() override
    {
        Live_Spiel::SetUp();
        wechsel_leeren(d);
        for (int s = 0; s < 2; ++s)
            for (int k = s * SPIELFELD_SEITE; k < (s + 1) * SPIELFELD_SEITE; ++k)
                if (d->objekt[k].torwart && d->spieler[k].status == SF_STATUS_FELD && tw[s] < 0) tw[s] = k;
        ASSERT_GE(tw[0], 0);
        ASSERT_GE(tw[1], 0);
        d->phase = PHASE_SPIEL;
        d->torwart_standard = 0;
        d->ball_empfaenger = -1;
        d->empfang_merker[0] = d->empfang_merker[1] = -1;
    }
    static Anweisung& aktuell(Spielfeld_Objekt& ob) { return ob.anweisungen[ob.slot & 3]; }
    Anweisung& aktuell(int o) { return aktuell(d->objekt[o]); }
    // x at a distance from the goal side s defends.
    float vom_tor(int s, float laengs) const
    {
        return d->tor_x[1 - s] == 0 ? laengs : static_cast<float>(SPIELFELD_LAENGE) - laengs;
    }
    float laengs(int s, float x) const { return d->tor_x[1 - s] == 0 ? x : static_cast<float>(SPIELFELD_LAENGE) - x; }
    // The ball loose at (x, y), moving with (vx, vy) at the instruction speed tempo.
    void ball(float x, float y, float vx = 0.0f, float vy = 0.0f, float tempo = 0.0f)
    {
        d->ballhalter = -1;
        SetAnim(d, OBJ_BALL, x, y, 0.0f);
        SetSteig(d, OBJ_BALL, 0.0f);
        Spielfeld_Objekt& b = d->objekt[OBJ_BALL];
        b.vx = vx;
        b.vy = vy;
        aktuell(b).tempo = tempo;
        d->ball_ziel_x = x + vx;
        d->ball_ziel_y = y + vy;
    }
    // Keeper k stands at (x, y) with nothing to play.
    void stellen(int k, float x, float y)
    {
        Spielfeld_Objekt& ob = d->objekt[k];
        SetAnim(d, k, x, y, 0.0f);
        ob.vx = ob.vy = 0.0f;
        ob.aktion = 0;
        ob.reaktion = 0.0f;
        for (Anweisung& a : ob.anweisungen) a.animation = -1;
        Anweisung& a = aktuell(ob);
        a.animation = ANIM_TW_STEHEN;
        a.merker = 0;
        a.tempo = 0.0f;
        a.phasendauer = 0.0f;
        a.wiederholungen = -1;
        a.ziel_x = x;
        a.ziel_y = y;
    }
};

// Against a still or slow ball the keeper takes a point on his side of the line from the
// ball, further off his line the further away the ball is, never beyond half the ball's
// distance from the line, within the posts; set pieces and the penalty spot hold him
// nearer his line, and while his side has the ball he moves up with it. A loose ball
// close in front of him draws him out. Both keepers, each towards his own goal.
TEST_F(Torwart, StandsOnTheLineFromTheBallFromEveryAngle)
{
    struct Fall {
        const char* was;
        int phase;
        float x, y, vx, vy, tempo;  // ball: distance from the goal line, y; velocity towards the goal
        float zx, zy;               // where he goes: distance from the line, y
        bool eigen = false;         // a team-mate holds the ball
    };
    const Fall faelle[] = {
        {"straight, 60 m", PHASE_SPIEL, 6000, 3403, 0, 0, 0, 650.0f, 3403.0f},
        {"straight, 30 m", PHASE_SPIEL, 3000, 3403, 0, 0, 0, 450.0f, 3403.0f},
        {"penalty spot", PHASE_SPIEL, 1100, 3403, 0, 0, 0, 80.0f, 3403.0f},
        {"45 degrees", PHASE_SPIEL, 2000, 5403, 0, 0, 0, 435.7f, 3838.7f},
        {"70 degrees, other wing", PHASE_SPIEL, 1000, 656, 0, 0, 0, 443.6f, 2953.0f},
        {"by the line, wide", PHASE_SPIEL, 300, 1000, 0, 0, 0, 150.0f, 2953.0f},
        {"shot to the far post", PHASE_SPIEL, 3000, 3403, 1500, 300, 1530, 450.0f, 3658.0f},
        {"free kick", PHASE_FREISTOSS, 2500, 3403, 0, 0, 0, 150.0f, 3403.0f},
        {"corner from the low flag", PHASE_ECKE, 50, 50, 0, 0, 0, 50.0f, 3653.0f},
        {"corner from the high flag", PHASE_ECKE, 50, 6756, 0, 0, 0, 50.0f, 3153.0f},
        {"own ball, 40 m", PHASE_SPIEL, 4000, 3403, 0, 0, 0, 1300.0f, 3403.0f, true},
        {"own ball, 22 m", PHASE_SPIEL, 2200, 3603, 0, 0, 0, 650.0f, 3603.0f, true},
        {"own ball, 15 m", PHASE_SPIEL, 1500, 3403, 0, 0, 0, 325.0f, 3403.0f, true},
    };
    for (int s = 0; s < 2; ++s) {
        const int k = tw[s];
        const float richtung = d->tor_x[1 - s] == 0 ? -1.0f : 1.0f;  // the sign of x towards his goal
        for (const Fall& f : faelle) {
            d->phase = f.phase;
            stellen(k, vom_tor(s, 300.0f), 3403.0f);
            ball(vom_tor(s, f.x), f.y, richtung * f.vx, f.vy, f.tempo);
            if (f.eigen) d->ballhalter = static_cast<int8_t>(k + 5);
            KI_Torwart(d, k, s);
            const Anweisung& a = aktuell(k);
            EXPECT_NEAR(laengs(s, a.ziel_x), f.zx, 1.5f) << f.was << ", side " << s;
            EXPECT_NEAR(a.ziel_y, f.zy, 1.5f) << f.was << ", side " << s;
            EXPECT_EQ(d->objekt[k].aktion, 0) << f.was;
        }
        // A loose ball 8 m in front of him draws him off his line to it; on the penalty
        // spot it did not.
        d->phase = PHASE_SPIEL;
        stellen(k, vom_tor(s, 300.0f), 3403.0f);
        ball(vom_tor(s, 800.0f), 3303.0f);
        KI_Torwart(d, k, s);
        const Anweisung& a = aktuell(k);
        EXPECT_LT(Util_Length(a.ziel_x - vom_tor(s, 800.0f), a.ziel_y - 3303.0f), 100.0f) << s;
    }
}

// One shot of the side other than s from (x, y) at the goal line point y zy, with speed
// v and launch speed h, the keeper of s alone against it: 1 he holds or parries it, 2 a
// goal, 3 off target, 0 nothing within 150 frames.
int schuss(Torwart& t, int s, float x, float y, float zy, float v, float h, uint32_t& jetzt)
{
    Spielfeld_Daten* d = t.d;
    const int k = t.tw[s];
    const float richtung = d->tor_x[1 - s] == 0 ? -1.0f : 1.0f;
    // A fresh moment of open play with the keeper in his place for the ball at the shooter's feet.
    d->phase = PHASE_SPIEL;
    d->ball_zustand = 0;
    d->tor_reaktion = 0;
    d->unterbrechung = 0;
    d->foul = 0;
    d->halbzeit_ende = 0;
    d->minute = 20;
    d->torwart_beruehrt = 0;
    d->ballbesitz = static_cast<int8_t>(1 - s);
    d->ball_traeger = -1;
    d->standard_laeuft = 0;
    std::memset(d->angestossen, 0, sizeof d->angestossen);
    t.ball(x, y);
    t.stellen(k, t.vom_tor(s, 300.0f), 3403.0f);
    KI_Torwart(d, k, s);
    t.stellen(k, t.aktuell(k).ziel_x, t.aktuell(k).ziel_y);
    d->objekt[k].ohne_ball_link = 0;
    SetSteig(d, OBJ_BALL, h);
    SetZiel(d, OBJ_BALL, static_cast<float>(d->tor_x[1 - s]) + richtung * 50.0f, zy, 0.0f, 0, 0);
    SetSpeed(d, OBJ_BALL, v, 0);
    d->ball_frei = 1;
    d->objekt[k].entscheiden = 1;
    for (int f = 0; f < 150; ++f) {
        jetzt += 45;
        uint8_t ende = 0;
        Spielfeld_Frame(d, 0, &ende, jetzt);
        if (d->ballhalter == k || d->torwart_beruehrt) return 1;
        if (d->ball_zustand == 1) return 2;
        if (d->ball_zustand != 0) return 3;
    }
    return 0;
}

// Shots on target from a table of ranges, low or a little lifted: the keeper alone
// against them holds or parries nearly all from the edge of the box and fewer the closer
// and harder they come, most of all those into the corner, which he reaches only by
// diving.
TEST_F(Torwart, SavesFewerShotsTheCloserAndHarderTheyCome)
{
    const int s = 0, k = tw[s];
    for (int e = 0; e < SPIELFELD_SPIELER; ++e)
        if (e != k) d->spieler[e].status = 0;
    struct Bereich {
        const char* was;
        float von, bis;      // distance from the goal line
        float v_von, v_bis;  // speed
        float y_von, y_bis;  // where on the goal line
        double mindestens, hoechstens;
    };
    const Bereich bereiche[] = {
        {"16-25 m, 18-28 m/s", 1600.0f, 2500.0f, 1800.0f, 2800.0f, 2993.0f, 3813.0f, 0.93, 1.0},
        {"12-16 m, 25-33 m/s", 1200.0f, 1600.0f, 2500.0f, 3300.0f, 2993.0f, 3813.0f, 0.88, 1.0},
        {"12-16 m, 33-42 m/s", 1200.0f, 1600.0f, 3300.0f, 4200.0f, 2993.0f, 3813.0f, 0.72, 0.95},
        {"12-16 m, 33-42 m/s, low corner", 1200.0f, 1600.0f, 3300.0f, 4200.0f, 2993.0f, 3093.0f, 0.60, 0.90},
    };
    constexpr int SCHUESSE = 200;
    std::mt19937 zufall(4711);
    uint32_t jetzt = 1000;
    double vorher = 1.0;
    for (const Bereich& b : bereiche) {
        std::uniform_real_distribution<float> abstand(b.von, b.bis), quer(2403.0f, 4403.0f), ziel(b.y_von, b.y_bis),
            tempo(b.v_von, b.v_bis), steig(0.0f, 700.0f);
        int n[4] = {};
        for (int i = 0; i < SCHUESSE; ++i) {
            const float x = vom_tor(s, abstand(zufall)), y = quer(zufall), zy = ziel(zufall);
            const float v = tempo(zufall), h = steig(zufall);
            ++n[schuss(*this, s, x, y, zy, v, h, jetzt)];
        }
        const int aufs_tor = n[1] + n[2];
        ASSERT_GE(aufs_tor, SCHUESSE - 5) << b.was << ": off target " << n[3] << ", short " << n[0];
        const double quote = static_cast<double>(n[1]) / aufs_tor;
        EXPECT_GE(quote, b.mindestens) << b.was;
        EXPECT_LE(quote, b.hoechstens) << b.was;
        EXPECT_LE(quote, vorher + 0.03) << b.was;
        vorher = quote;
    }
}
// A shot at the keeper's chest from 2.5 m is caught standing; he then punts it when an
// opponent stands in his penalty area, throws it when told always to throw, and otherwise
// throws on one draw in three, or on two in three when told to mix; the bounce, the
// punt or the throw wait behind the catch.
TEST_F(Torwart, ReleasesACaughtBallByPuntOrThrowAsTheBoxAndHisOrderSay)
{
    const int s = 0, k = tw[s];
    const float richtung = d->tor_x[1 - s] == 0 ? -1.0f : 1.0f;
    const int gegner = SPIELFELD_SEITE * (1 - s) + 5;
    for (int e = SPIELFELD_SEITE * (1 - s); e < SPIELFELD_SEITE * (2 - s); ++e) d->objekt[e].x = vom_tor(s, 6000.0f);
    struct Fall {
        bool gegner_im_strafraum;
        uint8_t stufe;  // his order for the release
        double wurf_von, wurf_bis;
    };
    const Fall faelle[] = {
        {true, 2, 0.0, 0.0},
        {true, 1, 1.0, 1.0},
        {false, 0, 0.2, 0.47},
        {false, 2, 0.53, 0.8},
    };
    constexpr int N = 300;
    for (const Fall& f : faelle) {
        d->objekt[gegner].x = vom_tor(s, f.gegner_im_strafraum ? 1000.0f : 6000.0f);
        d->objekt[gegner].y = 3000.0f;
        d->spieler[k].anweisung[5] = f.stufe;
        int wuerfe = 0;
        for (int i = 0; i < N; ++i) {
            const float px = vom_tor(s, 80.0f);
            stellen(k, px, 3403.0f);
            ball(vom_tor(s, 330.0f), 3453.0f, richtung * 2451.5f, -490.3f, 2500.0f);
            SetSteig(d, OBJ_BALL, 1349.0f);
            aktuell(OBJ_BALL).tempo = 2500.0f;
            KI_Torwart(d, k, s);
            Spielfeld_Objekt& ob = d->objekt[k];
            ASSERT_EQ(aktuell(ob).animation, ANIM_TW_FANGEN_STEHEND);
            const uint8_t aktion = ob.aktion;
            ASSERT_TRUE(aktion == TORWART_ABSCHLAG || aktion == TORWART_ABWURF) << int(aktion);
            wuerfe += aktion == TORWART_ABWURF;
            // Behind the catch: perhaps the bounce, then the punt or the throw, and nothing more.
            int folge = 1;
            const Anweisung* a = &ob.anweisungen[(ob.slot + folge) & 3];
            if (a->animation == ANIM_TW_AUFTICKEN) {
                EXPECT_GE(a->wiederholungen, 1);
                EXPECT_LE(a->wiederholungen, 3);
                a = &ob.anweisungen[(ob.slot + ++folge) & 3];
            }
            EXPECT_EQ(a->animation, aktion == TORWART_ABWURF ? ANIM_TW_ABWURF : ANIM_TW_ABSCHLAG);
            EXPECT_EQ(a->wiederholungen, 1);
            if (folge < 3) { EXPECT_EQ(ob.anweisungen[(ob.slot + folge + 1) & 3].animation, -1); }
            EXPECT_EQ(aktuell(OBJ_BALL).ziel_x, static_cast<float>(SPIELFELD_MITTE_X));
            EXPECT_EQ(aktuell(OBJ_BALL).ziel_y, static_cast<float>(SPIELFELD_MITTE_Y));
        }
        const double anteil = static_cast<double>(wuerfe) / N;
        EXPECT_GE(anteil, f.wurf_von) << f.gegner_im_strafraum << " " << int(f.stufe);
        EXPECT_LE(anteil, f.wurf_bis) << f.gegner_im_strafraum << " " << int(f.stufe);
    }
}

// A hard low shot from 8 m whose path passes 2.8 m beside him: he dives and parries, with
// the version of the dive for the side the ball comes from; when he guessed wrong at a
// penalty he dives the other way, to the ball's point mirrored about where he stands.
TEST_F(Torwart, DivesToTheBallOrToTheWrongSideAfterAWrongPenaltyGuess)
{
    for (int s = 0; s < 2; ++s) {
        const int k = tw[s];
        // Both keepers run at 830 cm/s.
        d->spieler[k].faehigkeit[7] = 500;
        d->spieler[k].einsatz = 4;
        d->spieler[k].kondition = 10000;
        const float richtung = d->tor_x[1 - s] == 0 ? -1.0f : 1.0f;
        int richtig = -1;
        for (const uint8_t tipp : {0, 1}) {
            d->phase = PHASE_ELFMETER;
            d->torwart_standard = tipp;
            stellen(k, vom_tor(s, 80.0f), 3403.0f);
            // 6.6 m from the foot point of its path, 0.22 s at 30 m/s.
            ball(vom_tor(s, 797.0f), 3443.2f, richtung * 2819.07f, 1026.06f, 3000.0f);
            KI_Torwart(d, k, s);
            const Anweisung& a = aktuell(k);
            EXPECT_EQ(d->objekt[k].torwart_merker, 255);
            EXPECT_TRUE(a.animation == 198 || a.animation == 199) << a.animation;
            EXPECT_NEAR(laengs(s, a.ziel_x), 176.8f, 1.5f) << int(tipp);
            if (tipp == 0) {
                richtig = a.animation;
                // Seen from the goal at x = 0 the ball comes from above his y and in front: the
                // right-hand version; from the other goal the same shot is a left-hand one.
                EXPECT_EQ(richtig, d->tor_x[1 - s] == 0 ? 198 : 199);
                EXPECT_NEAR(a.ziel_y, 3668.9f, 1.5f);
            } else {
                EXPECT_EQ(a.animation, richtig ^ 1) << "the other side's version";
                EXPECT_NEAR(a.ziel_y, 2.0f * 3403.0f - 3668.9f, 1.5f);
                EXPECT_EQ(d->torwart_standard, 1);
            }
        }
    }
    d->torwart_standard = 0;
}
// In a shoot-out the keeper whose goal is not under attack walks to a point of the centre
// circle and then stays where he is.
TEST_F(Torwart, WaitsInTheCentreCircleAtAShootOutWhileTheOtherGoalIsAttacked)
{
    const float mx = static_cast<float>(SPIELFELD_MITTE_X), my = static_cast<float>(SPIELFELD_MITTE_Y);
    for (int s = 0; s < 2; ++s) {
        const int k = tw[s];
        d->phase = PHASE_ELFERSCHIESSEN;
        ball(vom_tor(s, 9700.0f), my);
        for (int n = 0; n < 20; ++n) {
            stellen(k, vom_tor(s, 300.0f), my);
            d->objekt[k].am_ball = 1;
            KI_Torwart(d, k, s);
            const Anweisung& a = aktuell(k);
            EXPECT_LE(Util_Length(a.ziel_x - mx, a.ziel_y - my), 915.0f) << s;
            EXPECT_EQ(static_cast<int>(a.ziel_x) % 10, 0);
            EXPECT_GT(a.tempo, 0.0f);
            EXPECT_EQ(d->objekt[k].am_ball, 0);
        }
        // Once there he gets no new instruction and his reaction clock is left alone.
        stellen(k, mx + 300.0f, my - 200.0f);
        d->objekt[k].reaktion = 0.3f;
        aktuell(k).ziel_x = vom_tor(s, 300.0f);
        KI_Torwart(d, k, s);
        EXPECT_EQ(aktuell(k).ziel_x, mx + 300.0f);
        EXPECT_EQ(aktuell(k).ziel_y, my - 200.0f);
        EXPECT_EQ(aktuell(k).animation, ANIM_TW_STEHEN);
        EXPECT_EQ(d->objekt[k].reaktion, 0.3f);
    }
}
}  // namespace
