// The player on the ball: the chase of a ball out of reach (and a keeper who leaves it),
// the wait for a kick's contact frame, the restart positions while the ball is dead, and
// the trap and dribble with their speeds.
#include "match/ki_ballfuehrer.h"
#include "match/ki_routinen.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match_welt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr int P = 5;  // the home side's player on the ball; side 0 attacks x = 10800

// A bare record: the player on the ball alone on the pitch with the away side's eleven,
// who stand far off on their line (his team-mates sit on the bench, so he has nobody to
// pass to), the ball at his feet.
struct Ballfuehrer : ::testing::Test {
    std::unique_ptr<Spielfeld_Daten> satz = std::make_unique<Spielfeld_Daten>();
    Spielfeld_Daten* d = satz.get();

    void SetUp() override
    {
        std::memset(static_cast<void*>(d), 0, sizeof *d);
        Spielfeld_Init();
        d->phase = PHASE_SPIEL;
        d->ball_empfaenger = -1;
        d->naechster[0][0] = d->naechster[1][0] = -1;
        d->tor_x[0] = SPIELFELD_LAENGE;
        d->tor_y[0] = d->tor_y[1] = SPIELFELD_MITTE_Y;
        d->bodenfaktor = 1.0f;
        Match_Welt::wechsel_leeren(d);
        for (int s = 0; s < 2; ++s) {
            d->einsatzwert[s] = 50;
            for (int k = 0; k < 12; ++k) d->taktik[s][k] = d->taktik_abgeleitet[s][k] = 50;
        }
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            Spielfeld_Spieler& e = d->spieler[i];
            e.spieler = i;
            e.kondition = 10000;
            e.einsatz = 2;
            e.staerke = 500;
            for (int16_t& f : e.faehigkeit) f = 500;
            e.status = i >= SPIELFELD_SEITE && i % SPIELFELD_SEITE < 11 ? SF_STATUS_FELD : SF_STATUS_BANK;
            d->objekt[i].torwart = i % SPIELFELD_SEITE == 0;
            stellen(i, i < SPIELFELD_SEITE ? 1000.0f + 200.0f * i : 10500.0f, 300.0f + 500.0f * (i % SPIELFELD_SEITE));
        }
        for (Spielfeld_Objekt& o : d->objekt) {
            o.aktiv = 1;
            for (Anweisung& a : o.anweisungen) {
                a.animation = -1;
                a.wiederholungen = -1;
            }
            o.anweisungen[0].animation = 0;
        }
        d->objekt[OBJ_BALL].ist_ball = 1;
        d->spieler[P].status = SF_STATUS_FELD;
        stellen(P, 5000.0f, 3403.0f);
        stellen(OBJ_BALL, 5020.0f, 3403.0f);
        d->ballhalter = P;
        d->objekt[P].entscheiden = 1;
    }
    void TearDown() override { Spielfeld_Beenden(); }
    void stellen(int o, float x, float y)
    {
        Spielfeld_Objekt& ob = d->objekt[o];
        ob.x = ob.anweisungen[0].ziel_x = x;
        ob.y = ob.anweisungen[0].ziel_y = y;
    }
    Spielfeld_Objekt& O() { return d->objekt[P]; }
    Spielfeld_Objekt& ball() { return d->objekt[OBJ_BALL]; }
    float lauf(int ohne_kondition) { return KI_Sprintgeschwindigkeit(&d->spieler[P], ohne_kondition, 50); }
};

// With the ball at his feet and nobody near, he dribbles at the goal: his target and the
// ball's lie 1 m beyond the attacked goal line, he runs at his speed by the side's tactic
// (here 90 %), and the ball goes a little faster (2.3 km/h on dry ground; a tired player
// runs 20 points slower and pushes it only 1.3 km/h ahead). A ball at 2 m or higher is
// not pushed; a bouncing ball low at his feet is trapped.
TEST_F(Ballfuehrer, HeDribblesAtTheGoalAndPushesTheBallAheadBySpeedAndStamina)
{
    struct Fall {
        const char* was;
        int kondition;
        float ball_z, steig;
        int pct;
        float schub_kmh;
        bool geschoben;
    };
    const Fall faelle[] = {
        {"fresh", 10000, 0.0f, 0.0f, 90, 2.3f, true},
        {"tired", 1500, 0.0f, 0.0f, 70, 1.3f, true},
        {"bouncing at his feet: trapped", 10000, 20.0f, 300.0f, 90, 2.3f, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        d->spieler[P].kondition = f.kondition;
        ball().z = f.ball_z;
        aktuell(ball()).steig_tempo = f.steig;
        d->spieler[P].faehigkeit[8] = 990;  // the trap always succeeds, without the fast dribbler's 120 %
        d->spieler[P].faehigkeit[9] = 999;
        KI_Ballfuehrer(d, P, 0);
        const Anweisung& a = aktuell(O());
        EXPECT_EQ(a.ziel_x, SPIELFELD_LAENGE + 100.0f);
        EXPECT_EQ(a.ziel_y, SPIELFELD_MITTE_Y);
        const float u = lauf(0) * static_cast<float>(f.pct) / 100.0f;
        EXPECT_FLOAT_EQ(a.tempo, u);
        const Anweisung& b = aktuell(ball());
        EXPECT_EQ(b.ziel_x, SPIELFELD_LAENGE + 100.0f);
        EXPECT_FLOAT_EQ(b.tempo, u + f.schub_kmh * 1000.0f / 36.0f);
        EXPECT_EQ(ball().z, 0.0f);
        EXPECT_EQ(b.steig_tempo, 0.0f);
        EXPECT_EQ(d->ballbesitz, 0);
        EXPECT_EQ(d->spieler[P].ki_merker, 255);
        TearDown();
    }
}

TEST_F(Ballfuehrer, ABallTwoMetresUpIsNotPushed)
{
    // Within his reach height, but too high to be pushed along.
    ball().z = 200.0f;
    aktuell(ball()).tempo = 0.0f;
    KI_Ballfuehrer(d, P, 0);
    EXPECT_EQ(aktuell(ball()).tempo, 0.0f);
    EXPECT_EQ(aktuell(O()).ziel_x, SPIELFELD_LAENGE + 100.0f);
}

// Out of reach he runs to meet the ball; when he cannot catch it he runs 10 % faster to
// where it will be in 0.7 s. A keeper more than 5 m from the loose ball gives
// it up to his own behaviour.
TEST_F(Ballfuehrer, OutOfReachHeChasesAndAKeeperFarFromTheBallGivesItUp)
{
    stellen(OBJ_BALL, 7000.0f, 3403.0f);
    ball().vx = 3000.0f;
    SetZiel(d, OBJ_BALL, 10700.0f, 3403.0f, 0.0f, 0, 0);
    aktuell(ball()).tempo = 3000.0f;
    KI_Ballfuehrer(d, P, 0);
    const Anweisung& a = aktuell(O());
    EXPECT_EQ(a.ziel_x, std::trunc(7000.0f + 0.7f * 3000.0f));
    EXPECT_FLOAT_EQ(a.tempo, std::trunc(lauf(1) * 110.0f / 100.0f));
    EXPECT_NEAR(O().reaktion, 0.7f, 1e-6f);
    EXPECT_EQ(d->ballhalter, P);

    SetUp();
    d->ballhalter = 0;
    d->spieler[0].status = SF_STATUS_FELD;
    stellen(0, 600.0f, 3403.0f);
    stellen(OBJ_BALL, 1200.0f, 3403.0f);
    KI_Ballfuehrer(d, 0, 0);
    EXPECT_EQ(d->ballhalter, -1);
}

// A kick being wound up: nothing happens until its contact frame.
TEST_F(Ballfuehrer, NothingHappensBeforeTheKicksContactFrame)
{
    const Spielfeld_Animation* schuss = Spielfeld_Animation_Zeile(ANIM_SCHUSS_FEST);
    ASSERT_NE(schuss, nullptr);
    ASSERT_GT(schuss->kontakt_phase, 0);
    Anweisung& a = aktuell(O());
    a.animation = ANIM_SCHUSS_FEST;
    a.merker = 1;
    a.anim_phase = static_cast<int8_t>(schuss->kontakt_phase - 1);
    const Anweisung vorher = a;
    KI_Ballfuehrer(d, P, 0);
    EXPECT_EQ(std::memcmp(&aktuell(O()), &vorher, sizeof vorher), 0);
    EXPECT_EQ(aktuell(ball()).tempo, 0.0f);
    EXPECT_EQ(O().entscheiden, 1);
}

// While the ball is dead he never plays it: he leaves a free kick's 9.15 m and, at a
// kick-off, keeps out of the centre circle unless he stands in his own half.
TEST_F(Ballfuehrer, WhileTheBallIsDeadHeIsWalkedToALegalSpot)
{
    d->phase = PHASE_FREISTOSS;
    O().am_ball = 1;
    KI_Ballfuehrer(d, P, 0);
    const Anweisung& a = aktuell(O());
    EXPECT_GE(std::hypot(a.ziel_x - ball().x, a.ziel_y - ball().y), 915.0f);
    EXPECT_EQ(O().am_ball, 0);
    EXPECT_EQ(aktuell(ball()).tempo, 0.0f);

    // Kick-off: he stands in the opponents' half near the ball and must leave the circle.
    SetUp();
    d->phase = PHASE_ANSTOSS;
    stellen(P, 5500.0f, 3403.0f);
    stellen(OBJ_BALL, 5400.0f, 3403.0f);
    KI_Ballfuehrer(d, P, 0);
    const Anweisung& k = aktuell(O());
    EXPECT_GE(std::hypot(k.ziel_x - 5400.0f, k.ziel_y - 3403.0f), 950.0f);
    EXPECT_LE(k.ziel_x, 5400.0f) << "back to his own half";
}

} // namespace
