// Referee, linesmen, bench, coaches and the walk-off on a live match of two shipped
// clubs: where the referee and the linesmen head for, that they follow the ball and the
// offside line over frames, the bench seats and a substitute warming up, the coach going
// back to his seat, and the players leaving the pitch at the end of a period.
#include "match/animation_tabelle.h"
#include "match/ki_offizielle.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_frame.h"
#include "match_welt.h"
#include "platform/sortmisch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Offizielle : Live_Spiel {
    Feld_Ruhe ruhe;  // the players stand where the cases put them
    Anweisung& aktuell(int o) { return d->objekt[o].anweisungen[d->objekt[o].slot & 3]; }
    void stellen(int o, float x, float y)
    {
        SetAnim(d, o, x, y, 0.0f);
        Spielfeld_Objekt& ob = d->objekt[o];
        ob.vx = ob.vy = 0.0f;
        ob.sperre_a = 0.0f;
        Anweisung& a = aktuell(o);
        a.ziel_x = x;
        a.ziel_y = y;
        a.merker = 0;
        a.animation = ANIM_STEHEN;
        a.phasendauer = 0.0f;
        a.wiederholungen = -1;
        a.tempo = 0.0f;
    }
    void ball(float x, float y, float vx, float vy)
    {
        SetAnim(d, OBJ_BALL, x, y, 0.0f);
        d->objekt[OBJ_BALL].vx = vx;
        d->objekt[OBJ_BALL].vy = vy;
    }
    int auf_dem_platz() const
    {
        int n = 0;
        for (int i = 0; i < SPIELFELD_SPIELER; ++i)
            if (d->objekt[i].y > 0.0f) ++n;
        return n;
    }
};

// The referee heads 4 m short of where the ball will be in a second (towards the
// half-way line, never deeper than a penalty area) and 10 m towards the middle, sprinting
// when far, running closer, strolling or standing at the end; a ball near him is not
// chased, he only stops a busy picture.
TEST_F(Offizielle, TheRefereeKeepsNearThePlayWithoutChasingIt)
{
    struct Fall {
        float bx, by, bvx, bvy, sx, sy;  // ball and its velocity, the referee
        float zx, zy, tempo;             // his target and speed
    } const faelle[] = {
        {600.0f, 0.0f, 400.0f, 500.0f, 5000.0f, 3000.0f, 1632.0f, 1500.0f, 830.0f},
        {7000.0f, 5000.0f, 0.0f, 0.0f, 6000.0f, 4500.0f, 6600.0f, 4000.0f, 415.0f},
        {9500.0f, 3000.0f, 200.0f, 0.0f, 5000.0f, 2000.0f, 9168.0f, 4000.0f, 830.0f},
        {7000.0f, 5000.0f, 0.0f, 0.0f, 6680.0f, 4030.0f, 6600.0f, 4000.0f, 111.11f},
        {7000.0f, 5000.0f, 0.0f, 0.0f, 6650.0f, 4000.0f, 6600.0f, 4000.0f, 0.0f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.bx << "," << f.by << " from " << f.sx << "," << f.sy);
        ball(f.bx, f.by, f.bvx, f.bvy);
        stellen(OBJ_SCHIRI, f.sx, f.sy);
        d->objekt[OBJ_SCHIRI].entscheiden = 1;
        KI_Schiedsrichter(d, OBJ_SCHIRI);
        const Anweisung& a = aktuell(OBJ_SCHIRI);
        EXPECT_FLOAT_EQ(a.ziel_x, f.zx);
        EXPECT_FLOAT_EQ(a.ziel_y, f.zy);
        EXPECT_FLOAT_EQ(a.tempo, f.tempo);
        EXPECT_EQ(a.wiederholungen, -1);
        EXPECT_FLOAT_EQ(d->objekt[OBJ_SCHIRI].reaktion, 0.5f);
        EXPECT_EQ(d->objekt[OBJ_SCHIRI].entscheiden, 0);
    }

    // The ball comes at him from 5 m: he keeps his place.
    ball(5000.0f, 3000.0f, 0.0f, 0.0f);
    stellen(OBJ_SCHIRI, 5300.0f, 3400.0f);
    KI_Schiedsrichter(d, OBJ_SCHIRI);
    EXPECT_FLOAT_EQ(aktuell(OBJ_SCHIRI).ziel_x, 5300.0f);
    EXPECT_FLOAT_EQ(aktuell(OBJ_SCHIRI).tempo, 0.0f);
    EXPECT_TRUE(KI_Schiedsrichter_Bereit(d));
    // Whistling he is not ready; near the ball the whistle is cut short and he shuffles.
    SetZSA(d, OBJ_SCHIRI, 5300.0f, 3400.0f, 0.0f, 0.0f, ANIM_PFIFF, 0, 70.0f, 0, -1, 1, 1, 0, 1);
    EXPECT_FALSE(KI_Schiedsrichter_Bereit(d));
    KI_Schiedsrichter(d, OBJ_SCHIRI);
    EXPECT_FLOAT_EQ(aktuell(OBJ_SCHIRI).ziel_x, 5310.0f);
    EXPECT_FLOAT_EQ(aktuell(OBJ_SCHIRI).ziel_y, 3410.0f);
    EXPECT_FLOAT_EQ(aktuell(OBJ_SCHIRI).tempo, 5.0f);
    EXPECT_EQ(aktuell(OBJ_SCHIRI).merker, 0);
}

// The linesmen shadow the offside line on their touch lines, each in his half; without a
// line the one at x = 0 stands at his goal line and the others at the half-way line.
TEST_F(Offizielle, TheLinesmenShadowTheOffsideLineInTheirHalves)
{
    struct Fall {
        float abseits;
        float ziel[3];  // 35, 36, 38
    } const faelle[] = {{2000.0f, {2000.0f, 8800.0f, 8800.0f}}, {-1.0f, {0.0f, 5400.0f, 5400.0f}},
                        {5000.0f, {5000.0f, 5800.0f, 5800.0f}}};
    const int richter[3] = {OBJ_LINIENRICHTER_1, OBJ_LINIENRICHTER_2, OBJ_OFFIZIELLER};
    for (const Fall& f : faelle) {
        d->abseits_spieler = f.abseits;
        for (int i = 0; i < 3; ++i) {
            const int o = richter[i];
            const float linie = i == 0 ? -20.0f : 6826.0f;
            stellen(o, i == 0 ? 2700.0f : 8100.0f, linie + 100.0f);
            KI_Linienrichter(d, o);
            EXPECT_FLOAT_EQ(aktuell(o).ziel_x, f.ziel[i]) << o << " " << f.abseits;
            EXPECT_FLOAT_EQ(aktuell(o).ziel_y, linie) << o;
            const float weg = std::fabs(d->objekt[o].x - f.ziel[i]);
            EXPECT_FLOAT_EQ(aktuell(o).tempo, weg >= 800.0f ? 830.0f : 415.0f) << o << " " << f.abseits;
            EXPECT_FLOAT_EQ(d->objekt[o].reaktion, 0.1f);
        }
    }
    // Close to the line (within 2 m) or held by his flag, he keeps what he does.
    d->abseits_spieler = 2000.0f;
    stellen(OBJ_LINIENRICHTER_1, 2150.0f, 300.0f);
    KI_Linienrichter(d, OBJ_LINIENRICHTER_1);
    EXPECT_FLOAT_EQ(aktuell(OBJ_LINIENRICHTER_1).ziel_x, 2150.0f);
    stellen(OBJ_LINIENRICHTER_1, 4000.0f, -20.0f);
    d->objekt[OBJ_LINIENRICHTER_1].sperre_a = 300.0f;
    KI_Linienrichter(d, OBJ_LINIENRICHTER_1);
    EXPECT_FLOAT_EQ(aktuell(OBJ_LINIENRICHTER_1).ziel_x, 4000.0f);
    // Near the end of his range, a few metres from his place he strolls; right there he
    // stands.
    d->abseits_spieler = -1.0f;
    stellen(OBJ_LINIENRICHTER_1, 50.0f, 50.0f);
    KI_Linienrichter(d, OBJ_LINIENRICHTER_1);
    EXPECT_FLOAT_EQ(aktuell(OBJ_LINIENRICHTER_1).ziel_x, 0.0f);
    EXPECT_FLOAT_EQ(aktuell(OBJ_LINIENRICHTER_1).tempo, 111.11f);
    stellen(OBJ_LINIENRICHTER_1, 0.0f, 40.0f);
    KI_Linienrichter(d, OBJ_LINIENRICHTER_1);
    EXPECT_FLOAT_EQ(aktuell(OBJ_LINIENRICHTER_1).tempo, 0.0f);
}

// Over frames of open play the referee follows a long ball and the linesmen the offside
// line.
TEST_F(Offizielle, TheOfficialsFollowTheBallOverFrames)
{
    // The players stand by the far touch line, away from the ball's path, and let it run.
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
        d->objekt[i].aktion = 0;
        d->objekt[i].sperre_b = 20000.0f;
        SetAnim(d, i, d->objekt[i].x, 6500.0f, 0.0f);
    }
    d->phase = PHASE_SPIEL;
    d->ballhalter = -1;
    SetAnim(d, OBJ_BALL, 4000.0f, 2000.0f, 0.0f);
    SetSteig(d, OBJ_BALL, 0.0f);
    SetZiel(d, OBJ_BALL, 9000.0f, 4000.0f, 0.0f, 0, 0);
    SetSpeed(d, OBJ_BALL, 2500.0f, 0);
    const auto abstand = [&] {
        const Spielfeld_Objekt& b = d->objekt[OBJ_BALL];
        const Spielfeld_Objekt& s = d->objekt[OBJ_SCHIRI];
        return std::hypot(s.x - b.x, s.y - b.y);
    };
    const float vorher = abstand();
    for (int n = 0; n < 400; ++n) Spielfeld_Frame(d, 0, nullptr, 1000);
    ASSERT_EQ(d->phase, PHASE_SPIEL);
    const Spielfeld_Objekt& b = d->objekt[OBJ_BALL];
    EXPECT_EQ(b.vx, 0.0f) << "the ball has come to rest";
    EXPECT_GT(b.x, 5400.0f);
    // At rest the referee stands where his rule puts him, or within 7 m of the ball.
    const Spielfeld_Objekt& s = d->objekt[OBJ_SCHIRI];
    const float zx = std::min(std::max(b.x > 5400.0f ? b.x - 400.0f : b.x + 400.0f, 1632.0f), 9168.0f);
    const float zy = b.y > 3403.0f ? b.y - 1000.0f : b.y + 1000.0f;
    EXPECT_TRUE(abstand() <= 700.0f || std::fabs(s.x - zx) + std::fabs(s.y - zy) < 150.0f)
        << s.x << "," << s.y << " ball " << b.x << "," << b.y;
    EXPECT_LT(abstand(), vorher);
    // The linesmen keep to the offside line the duel scan finds in every frame (a
    // linesman runs once it is more than 2 m from him).
    const float linie = d->abseits_spieler;
    EXPECT_NEAR(d->objekt[OBJ_LINIENRICHTER_1].x, linie, 200.5f);
    EXPECT_FLOAT_EQ(d->objekt[OBJ_LINIENRICHTER_1].y, -20.0f);
    EXPECT_NEAR(d->objekt[OBJ_LINIENRICHTER_2].x, SPIELFELD_LAENGE - linie, 200.5f);
    EXPECT_FLOAT_EQ(d->objekt[OBJ_LINIENRICHTER_2].y, 6826.0f);
}

// Bench seats: the lowest free one of the side, seat 0 for a ninth; a substitute queued
// to come on gets up and jogs to his warm-up point, warms up there, and sits down again
// when he is no longer wanted; the coach goes back to his seat.
TEST_F(Offizielle, TheBenchSeatsWarmsUpAndSitsDown)
{
    int auf_der_bank = 0;
    for (int k = SPIELFELD_SEITE; k < SPIELFELD_SPIELER; ++k) {
        if (d->spieler[k].status != SF_STATUS_BANK) continue;
        d->spieler[k].bankplatz = static_cast<uint8_t>(auf_der_bank++);
    }
    ASSERT_GE(auf_der_bank, 3);
    float x = 0.0f, y = 0.0f;
    KI_Bank_Platz(d, 20, &d->objekt[20], &x, &y);
    EXPECT_EQ(d->spieler[20].bankplatz, auf_der_bank);
    int px = 0, py = 0;
    KI_Bank_Punkt(1, auf_der_bank, &px, &py);
    EXPECT_FLOAT_EQ(x, static_cast<float>(px));
    EXPECT_FLOAT_EQ(y, -820.0f);
    // With all eight seats taken a further player gets seat 0.
    for (int k = 1; k <= 8; ++k) {
        d->spieler[k].status = SF_STATUS_BANK;
        d->spieler[k].bankplatz = static_cast<uint8_t>(k - 1);
    }
    KI_Bank_Platz(d, 9, &d->objekt[9], &x, &y);
    EXPECT_EQ(d->spieler[9].bankplatz, 0);
    EXPECT_FLOAT_EQ(x, 3640.0f);

    // Side 1's substitute on seat 2 is queued: he jogs to (5839 - 800, -820 + 80 + 120).
    const int ein = bankspieler(d, 1);
    ASSERT_GE(ein, 0);
    d->spieler[ein].bankplatz = 2;
    KI_Ersatzspieler(d, ein, 1);
    EXPECT_FLOAT_EQ(d->objekt[ein].x, 5839.0f);
    EXPECT_FLOAT_EQ(d->objekt[ein].y, -818.0f);
    EXPECT_EQ(aktuell(ein).animation, ANIM_ERSATZ_SITZT);
    wechsel_leeren(d);
    d->einwechseln[7] = static_cast<int8_t>(ein);
    d->wechsel_stand[1] = 0;
    d->wechsel_ki[1] = 1;
    KI_Ersatzspieler(d, ein, 0);
    EXPECT_FLOAT_EQ(aktuell(ein).ziel_x, 5039.0f);
    EXPECT_FLOAT_EQ(aktuell(ein).ziel_y, -620.0f);
    EXPECT_FLOAT_EQ(aktuell(ein).tempo, 430.0f);
    EXPECT_EQ(d->wechsel_stand[1], 2);
    // There he warms up with one of the three exercises, a few times over.
    stellen(ein, 5039.0f, -620.0f);
    KI_Ersatzspieler(d, ein, 0);
    EXPECT_GE(aktuell(ein).animation, ANIM_AUFWAERMEN);
    EXPECT_LE(aktuell(ein).animation, ANIM_AUFWAERMEN + 2);
    EXPECT_GE(aktuell(ein).wiederholungen, 3);
    EXPECT_LE(aktuell(ein).wiederholungen, 8);
    EXPECT_FLOAT_EQ(aktuell(ein).tempo, 0.0f);
    // No longer wanted, he walks back (to just behind his seat, then onto it) and sits.
    d->einwechseln[7] = -1;
    stellen(ein, 5300.0f, -700.0f);
    KI_Ersatzspieler(d, ein, 0);
    EXPECT_FLOAT_EQ(aktuell(ein).ziel_x, 5839.0f);
    EXPECT_FLOAT_EQ(aktuell(ein).ziel_y, -800.0f);
    const Anweisung& danach = d->objekt[ein].anweisungen[(d->objekt[ein].slot + 1) & 3];
    EXPECT_FLOAT_EQ(danach.ziel_y, -820.0f);
    EXPECT_EQ(danach.animation, 2);
    stellen(ein, 5839.0f, -820.0f);
    KI_Ersatzspieler(d, ein, 0);
    EXPECT_EQ(aktuell(ein).animation, d->objekt[ein].torwart ? ANIM_TW_SITZT : ANIM_ERSATZ_SITZT);
    EXPECT_EQ(aktuell(ein).blick, OBJ_BALL);

    // The coach away from his seat walks back to it.
    stellen(OBJ_TRAINER + 1, 6000.0f, -500.0f);
    KI_Trainer(d, OBJ_TRAINER + 1, 0);
    EXPECT_FLOAT_EQ(aktuell(OBJ_TRAINER + 1).ziel_x, 6290.0f);
    EXPECT_FLOAT_EQ(aktuell(OBJ_TRAINER + 1).ziel_y, -820.0f);
    EXPECT_EQ(aktuell(OBJ_TRAINER + 1).animation, ANIM_TRAINER_SITZT);
}

// At the end of a period the ball goes to the centre spot and the players walk to the
// tunnel and out of sight; once six of them have left the pitch the period is over for
// the frame step. A player out of sight stays there.
TEST_F(Offizielle, ThePlayersWalkOffAtTheEndOfAPeriod)
{
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) d->objekt[i].aktion = 0;
    d->phase = PHASE_SPIEL;
    SetAnim(d, OBJ_BALL, 7000.0f, 2000.0f, 0.0f);
    d->halbzeit_ende = 2;
    ASSERT_EQ(auf_dem_platz(), 22);
    int frames = 0;
    float r = 0.0f;
    while (frames < 3000) {
        r = Spielfeld_Frame(d, 0, nullptr, 1000);
        ++frames;
        if (r == 1000.0f && auf_dem_platz() < SPIELFELD_SEITE) break;
    }
    ASSERT_EQ(r, 1000.0f);
    EXPECT_EQ(d->phase, PHASE_HALBZEITENDE);
    EXPECT_FLOAT_EQ(d->objekt[OBJ_BALL].x, 5400.0f);
    EXPECT_FLOAT_EQ(d->objekt[OBJ_BALL].y, 3403.0f);
    EXPECT_LT(frames, 1000);
    int weg = 0, unterwegs = 0, draussen = 0;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
        if (d->spieler[i].status != SF_STATUS_FELD) continue;
        const Spielfeld_Objekt& ob = d->objekt[i];
        if (ob.y <= 0.0f) ++draussen;
        if (ob.x == 5400.0f && ob.y == -4000.0f) {
            ++weg;
        } else {
            // The others are on their way to the tunnel or make their leaving gesture.
            const Anweisung& a = ob.anweisungen[ob.slot & 3];
            EXPECT_TRUE((a.ziel_x == 5400.0f && a.ziel_y == -500.0f) || a.animation == ANIM_BEAMEN ||
                        a.animation == ANIM_TW_BEAMEN)
                << i;
            ++unterwegs;
        }
    }
    EXPECT_GE(draussen, 6);
    EXPECT_EQ(weg + unterwegs, 22);
    // The period is over: the frame step computes nothing more.
    const int32_t z = d->frame_zaehler;
    EXPECT_EQ(Spielfeld_Frame(d, 0, nullptr, 1000), 1000.0f);
    EXPECT_EQ(d->frame_zaehler, z);

    // A player at the tunnel goes out of sight, and there he keeps still, whatever the draw.
    const int p = 5;
    stellen(p, 5400.0f, -500.0f);
    KI_Rauslaufen(d, p);
    EXPECT_FLOAT_EQ(d->objekt[p].x, 5400.0f);
    EXPECT_FLOAT_EQ(d->objekt[p].y, -4000.0f);
    for (int n = 0; n < 50; ++n) {
        KI_Rauslaufen(d, p);
        const Anweisung& a = d->objekt[p].anweisungen[d->objekt[p].slot & 3];
        EXPECT_FLOAT_EQ(d->objekt[p].y, -4000.0f);
        EXPECT_TRUE(a.tempo == 0.0f || a.animation == ANIM_BEAMEN || a.animation == ANIM_TW_BEAMEN) << n;
    }
}

} // namespace
