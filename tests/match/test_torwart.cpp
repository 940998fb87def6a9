// The goalkeeper: where he stands against balls from a table of angles and set pieces.
#include "match/animation_tabelle.h"
#include "match/ki_torwart.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match_welt.h"

#include <gtest/gtest.h>

#include <cmath>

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
// nearer his line. Both keepers, each towards his own goal.
TEST_F(Torwart, StandsOnTheLineFromTheBallFromEveryAngle)
{
    struct Fall {
        const char* was;
        int phase;
        float x, y, vx, vy, tempo;  // ball: distance from the goal line, y; velocity towards the goal
        float zx, zy;               // where he goes: distance from the line, y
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
    };
    for (int s = 0; s < 2; ++s) {
        const int k = tw[s];
        const float richtung = d->tor_x[1 - s] == 0 ? -1.0f : 1.0f;  // the sign of x towards his goal
        for (const Fall& f : faelle) {
            d->phase = f.phase;
            stellen(k, vom_tor(s, 300.0f), 3403.0f);
            ball(vom_tor(s, f.x), f.y, richtung * f.vx, f.vy, f.tempo);
            KI_Torwart(d, k, s, 0);
            const Anweisung& a = aktuell(k);
            EXPECT_NEAR(laengs(s, a.ziel_x), f.zx, 1.5f) << f.was << ", side " << s;
            EXPECT_NEAR(a.ziel_y, f.zy, 1.5f) << f.was << ", side " << s;
            EXPECT_EQ(d->objekt[k].aktion, 0) << f.was;
        }
    }
}

}  // namespace
