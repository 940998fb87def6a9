// The frame step and the match clock on a match of two shipped clubs: the kick-off of a
// period start and its frame limit, the length of a minute by phase and match length,
// held minutes, the stamina a standing player regains in a minute, the real-time pacing
// of a shown match, a lagging network peer that slows down without blocking, and a whole
// match from the set-up to the final whistle.
#include "club/cfg_welt.h"
#include "club/spieler.h"
#include "game/game.h"
#include "match/animation_tabelle.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_frame.h"
#include "match/spielfeld_intern.h"
#include "match_welt.h"
#include "net/net.h"
#include "os/os_clock_test.h"
#include "platform/sortmisch.h"
#include "platform/w32_win.h"
#include "season/kalender.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct Spielfeld_Takt : Match_Welt {
    Feld_Ruhe ruhe;  // the players stand where the cases put them
    static constexpr int HEIM = 1, GAST = 2;
    int schluessel = 0;
    Spielfeld_Daten* d = nullptr;
    uint32_t jetzt = 1000;

    void SetUp() override
    {
        // The clock's cases step the whole engine, which draws from the game's table: start
        // it at the same place whatever test ran before.
        SortMisch_Set_Index(0, 0);
        Match_Welt::SetUp();
        schluessel = spiel(HEIM, GAST);
    }
    void TearDown() override
    {
        Spielfeld_Ansicht_Aus();
        Spielfeld_Set_Fast(0);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        W32_Win_Display.last_char = -1;
        Kalender_Set_Spiel_Fast(0);
        Match_Welt::TearDown();
    }
    bool erzeugen()
    {
        if (!Spielfeld_Erzeugen(schluessel, 0, 0, 20000, HEIM, 1)) return false;
        d = Spielfeld_Suchen(schluessel);
        return d != nullptr;
    }
    // One call of the frame step as the match day makes it, the clock moved on by ms.
    float schritt(uint32_t ms = 45)
    {
        jetzt += ms;
        uint8_t ende = 0;
        return Spielfeld_Frame(d, 0, &ende, jetzt);
    }
    // The ball kicked from (x, y) towards (zx, zy) along the ground.
    void schuss(float x, float y, float zx, float zy, float tempo)
    {
        SetAnim(d, OBJ_BALL, x, y, 0.0f);
        SetSteig(d, OBJ_BALL, 0.0f);
        SetZiel(d, OBJ_BALL, zx, zy, 0.0f, 0, 0);
        SetSpeed(d, OBJ_BALL, tempo, 0);
    }
    // Frame steps from the start of a minute until the minute changes; -1 after limit.
    int frames_einer_minute(int grenze = 2000)
    {
        d->minuten_rest = 90.0f;
        const int16_t minute = d->minute;
        for (int n = 1; n <= grenze; ++n) {
            schritt();
            if (d->minute != minute) return n;
        }
        return -1;
    }
};

// While it cannot be taken (players of the side not kicking off stand in the centre
// circle and nobody sends them out yet), the kick-off of a period start ends at its
// frame limit with a debug line and play on; a '?' key that waits ends the loop at
// once. (The first frame of a new match only takes in that both sides are there: the
// wait bits start empty.)
TEST_F(Spielfeld_Takt, KickOffLoopEndsAtItsFrameLimitOrOnTheQuestionKey)
{
    {
        Meldungen meldungen;
        ASSERT_TRUE(erzeugen());
        EXPECT_EQ(Meldungen::gezaehlt("ANSTOSS"), 1);
        EXPECT_EQ(d->phase, PHASE_SPIEL);
        EXPECT_EQ(d->frame_zaehler, SPIELFELD_ANSTOSS_FRAMES - 1);
        // The kick-off frames ran as if nobody watched: no overrun is left for the time base.
        EXPECT_EQ(Spielfeld_Zeitbasis(5000), 0);
    }
    Spielfeld_Beenden();
    Spielfeld_Init();
    W32_Win_Display.last_char = '?';
    Meldungen meldungen;
    ASSERT_TRUE(erzeugen());
    EXPECT_EQ(Meldungen::gezaehlt("ANSTOSS"), 0);
    EXPECT_EQ(d->phase, PHASE_ANSTOSS);
    EXPECT_EQ(d->frame_zaehler, 0);
    EXPECT_EQ(d->warte_bits, 3);
    EXPECT_EQ(d->minute, 0);
}

// A minute lasts 45 frames of open play and ten times as long while the ball is dead,
// half that again in a match of double length; a held minute does not count.
TEST_F(Spielfeld_Takt, AMinuteLastsFortyFiveFramesOfOpenPlayAndTenTimesMoreWhileTheBallIsDead)
{
    ASSERT_TRUE(erzeugen());
    struct Fall {
        int phase;
        float laengenfaktor;
        int frames;
    } const faelle[] = {
        {PHASE_SPIEL, 1.0f, 45},
        {PHASE_ECKE, 1.0f, 450},
        {PHASE_EINWURF, 2.0f, 225},
        {PHASE_SPIEL, 2.0f, 45},
    };
    for (const Fall& f : faelle) {
        d->phase = static_cast<uint8_t>(f.phase);
        d->laengenfaktor = f.laengenfaktor;
        const int16_t vorher = d->minute;
        const int n = frames_einer_minute();
        // The float clock may need one frame more where tenths add up.
        EXPECT_GE(n, f.frames) << f.phase << " " << f.laengenfaktor;
        EXPECT_LE(n, f.frames + 1) << f.phase << " " << f.laengenfaktor;
        EXPECT_EQ(d->minute, vorher + 1);
        EXPECT_EQ(d->phase, f.phase) << "nobody restarts play";
    }
    // Seconds follow the clock within the minute.
    d->phase = PHASE_SPIEL;
    d->laengenfaktor = 1.0f;
    d->minuten_rest = 90.0f;
    for (int i = 0; i < 15; ++i) schritt();
    EXPECT_EQ(d->sekunde, 20);

    // A held minute: the clock runs over its boundary, but the minute stays.
    d->minute_halten = 15;
    const int16_t gehalten = d->minute;
    d->minuten_rest = 1.0f;
    for (int i = 0; i < 3; ++i) schritt();
    EXPECT_EQ(d->minute, gehalten);
    EXPECT_FLOAT_EQ(d->minuten_rest, 90.0f - 2 * 2.0f);
    EXPECT_EQ(d->sekunde, 0);
    EXPECT_EQ(d->minute_halten, 15);
}

// Stamina over one match minute: a player standing without an animation regains 36 in
// every frame in which the stamina clock runs out, which is every frame of open play
// (but the minute's last, whose frame result is 0) and every tenth while the ball is
// dead, so that a minute brings him the same either way: 44 x 36 = 1584.
TEST_F(Spielfeld_Takt, AStandingPlayerRegainsTheSameStaminaInAMinuteOfOpenOrDeadPlay)
{
    ASSERT_TRUE(erzeugen());
    int p = -1;
    for (int i = 1; i < SPIELFELD_SEITE && p < 0; ++i)
        if (d->spieler[i].status == SF_STATUS_FELD) p = i;
    ASSERT_GE(p, 0);
    for (int phase : {PHASE_SPIEL, PHASE_ECKE}) {
        SCOPED_TRACE(phase);
        d->phase = static_cast<uint8_t>(phase);
        d->kondition_takt = d->kondition_takt_neu;
        Spielfeld_Spieler& e = d->spieler[p];
        e.kondition = 5000;
        Spielfeld_Objekt& ob = d->objekt[p];
        d->minuten_rest = 90.0f;
        const int16_t minute = d->minute;
        int frames = 0, still = 0;
        while (d->minute == minute && frames < 2000) {
            // He stands: no animation clock, no decision to make.
            for (Anweisung& a : ob.anweisungen) a.phasendauer = a.tempo = 0.0f;
            ob.entscheiden = 0;
            schritt();
            ++frames;
            still += ob.anweisungen[ob.slot & 3].phasendauer == 0.0f;
        }
        ASSERT_EQ(still, frames) << "he took up an animation";
        EXPECT_EQ(d->phase, phase) << "nobody restarts play";
        EXPECT_EQ(e.kondition - 5000, 44 * 36) << frames << " frames";
    }
}

// A shot into the goal through the frame step: the goal counts once the ball rests in
// the net, the referee whistles, the celebration lasts 30 frames, and then the ball is
// on the centre spot for the kick-off.
TEST_F(Spielfeld_Takt, AGoalIsCelebratedForThirtyFramesThenTheKickOffFollows)
{
    ASSERT_TRUE(erzeugen());
    // Nobody stands in the shot's way (a keeper there would catch it).
    for (int p = 0; p < SPIELFELD_SPIELER; ++p)
        if (d->objekt[p].x > 8000.0f) SetAnim(d, p, d->objekt[p].x, 500.0f, 0.0f);
    schuss(10000.0f, 3403.0f, 10900.0f, 3420.0f, 2500.0f);
    int n = 0;
    while (d->phase != PHASE_JUBEL && n < 300) {
        ASSERT_EQ(schritt(), 2.0f);
        ++n;
    }
    ASSERT_EQ(d->phase, PHASE_JUBEL);
    EXPECT_EQ(d->tore[0] + d->tore[1], 1);
    EXPECT_EQ(Spielfeld_Get_Steuerung()->tor_gefallen, 1);
    EXPECT_GT(d->objekt[OBJ_BALL].x, 10800.0f);
    const Spielfeld_Objekt& schiri = d->objekt[OBJ_SCHIRI];
    EXPECT_EQ(schiri.anweisungen[schiri.slot & 3].animation, ANIM_PFIFF);
    for (int i = 0; i < 29; ++i) schritt();
    EXPECT_EQ(d->phase, PHASE_JUBEL);
    EXPECT_EQ(d->jubel, 1);
    schritt();
    EXPECT_EQ(d->phase, PHASE_ANSTOSS);
    EXPECT_EQ(d->jubel, 0);
    EXPECT_FLOAT_EQ(d->objekt[OBJ_BALL].x, SPIELFELD_MITTE_X);
    EXPECT_FLOAT_EQ(d->objekt[OBJ_BALL].y, SPIELFELD_MITTE_Y);
    EXPECT_EQ(d->tore[0] + d->tore[1], 1);
}

// The same match from the same place in the random table plays the same way, byte for
// byte: shots against the post draw from the table, and nothing reads the clock.
TEST_F(Spielfeld_Takt, TheSameMatchFromTheSamePlacePlaysTheSameWay)
{
    std::vector<uint8_t> kopie[2];
    for (int lauf = 0; lauf < 2; ++lauf) {
        Spielfeld_Beenden();
        Spielfeld_Init();
        SortMisch_Set_Index(777, 0);
        jetzt = 1000;
        ASSERT_TRUE(erzeugen());
        for (int runde = 0; runde < 4; ++runde) {
            // At the post of the goal at x = 10800, at the other one, and into touch.
            schuss(10400.0f, 3000.0f, 10900.0f, 2950.0f, 2200.0f);
            for (int i = 0; i < 60; ++i) schritt();
            schuss(400.0f, 3800.0f, -100.0f, 3853.0f, 2200.0f);
            for (int i = 0; i < 60; ++i) schritt();
            schuss(5000.0f, 6700.0f, 5600.0f, 7300.0f, 900.0f);
            for (int i = 0; i < 60; ++i) schritt();
            d->phase = PHASE_SPIEL;
        }
        const auto* roh = reinterpret_cast<const uint8_t*>(d);
        kopie[lauf].assign(roh, roh + sizeof *d);
    }
    ASSERT_EQ(kopie[0].size(), kopie[1].size());
    for (size_t i = 0; i < kopie[0].size(); ++i) ASSERT_EQ(kopie[0][i], kopie[1][i]) << "byte " << i;
    EXPECT_GT(d->zufall_index, 777);
}

// A shown match runs one frame per frame time against the shared time base, which the
// match day moves on by the last frame's overrun, by one frame time at most; with FAST
// it runs a frame on every call.
TEST_F(Spielfeld_Takt, AShownMatchRunsOneFramePerFrameTimeOfRealTime)
{
    ASSERT_TRUE(erzeugen());
    Kalender_Set_Spiel_Fast(0);
    Spielfeld_Steuerung& st = *Spielfeld_Get_Steuerung();
    d->angezeigt = 1;
    Spielfeld_Ansicht_An();
    st.frame_basis = 1000;
    const int32_t z0 = d->frame_zaehler;
    uint8_t ende = 0;
    // Too early: nothing moves.
    EXPECT_EQ(Spielfeld_Frame(d, 0, &ende, 1030), 0.0f);
    EXPECT_EQ(d->frame_zaehler, z0);
    EXPECT_EQ(Spielfeld_Zeitbasis(1030), 0);
    // One frame time on: a frame, and the time base follows it.
    EXPECT_EQ(Spielfeld_Frame(d, 0, &ende, 1045), 2.0f);
    EXPECT_EQ(d->frame_zaehler, z0 + 1);
    EXPECT_EQ(Spielfeld_Zeitbasis(1045), 1044);
    EXPECT_EQ(st.frame_basis, 1044);
    EXPECT_EQ(Spielfeld_Frame(d, 0, &ende, 1080), 0.0f);
    EXPECT_EQ(Spielfeld_Frame(d, 0, &ende, 1089), 2.0f);
    EXPECT_EQ(Spielfeld_Zeitbasis(1089), 1088);
    EXPECT_EQ(d->frame_zaehler, z0 + 2);
    // Half a second late: one frame catches up, not ten.
    EXPECT_EQ(Spielfeld_Frame(d, 0, &ende, 1600), 2.0f);
    Spielfeld_Zeitbasis(1600);
    EXPECT_EQ(st.frame_basis, 1600 - st.frame_ms);
    EXPECT_EQ(Spielfeld_Frame(d, 0, &ende, 1600), 2.0f);
    Spielfeld_Zeitbasis(1600);
    EXPECT_EQ(Spielfeld_Frame(d, 0, &ende, 1600), 0.0f);
    EXPECT_EQ(d->frame_zaehler, z0 + 4);
    // FAST: a frame on every call.
    Spielfeld_Set_Fast(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Spielfeld_Frame(d, 0, &ende, 1600), 2.0f);
    EXPECT_EQ(d->frame_zaehler, z0 + 9);
    // With the live view off every call computes a frame.
    Spielfeld_Set_Fast(0);
    Spielfeld_Ansicht_Aus();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Spielfeld_Frame(d, 0, &ende, 1600), 2.0f);
    EXPECT_EQ(d->frame_zaehler, z0 + 12);
}

// A client whose partner has not reported the minute stands at the minute boundary: it
// sends its signal again every two seconds and slows its frames, one step per long wait
// up to 1000 / 11 ms. The wait holds the match, not the program: the two seconds are the
// frame loop's time handed to each call, and no call waits for a clock of its own (a
// clock read there counts, and runs on as a clock would, so that a wait would end).
TEST_F(Spielfeld_Takt, ALaggingPeerSlowsTheClientDownWithoutBlockingIt)
{
    ASSERT_TRUE(erzeugen());
    Kalender_Set_Spiel_Fast(0);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Spielfeld_Steuerung& st = *Spielfeld_Get_Steuerung();
    static uint32_t uhr_gelesen = 0;
    uhr_gelesen = 0;
    Os_Clock_Hook_Setzen([] { return 1000 * ++uhr_gelesen; });
    Os_Echtzeit_Hook_Setzen([] { return 1000 * ++uhr_gelesen; });
    struct Uhr_Zurueck {
        ~Uhr_Zurueck()
        {
            Os_Echtzeit_Hook_Setzen(nullptr);
            Os_Clock_Hook_Setzen(nullptr);
        }
    } zurueck;
    for (int warten = 1; warten <= 12; ++warten) {
        // The partner stops reporting at this minute; the next boundary waits for it.
        d->netz_minute[0] = d->netz_minute[1] = d->minute;
        d->netz_halbzeit[0] = d->netz_halbzeit[1] = d->halbzeit;
        d->warte_bits = 3;
        d->phase = PHASE_SPIEL;
        const int16_t minute = d->minute;
        int n = 0;
        // A ball that goes out slows the clock down: the limit allows for that.
        while (d->minute == minute && n < 1000) {
            schritt();
            ++n;
        }
        ASSERT_EQ(d->minute, minute + 1);
        EXPECT_NE(d->warte_bits & 3, 3);
        // Waiting: nothing moves, and after two seconds the client slows down.
        const int32_t z = d->frame_zaehler;
        for (int i = 0; i < 50; ++i) EXPECT_EQ(schritt(), 0.0f);
        EXPECT_EQ(d->frame_zaehler, z);
        const int k = warten < 11 ? warten : 11;
        EXPECT_EQ(st.frame_ms, 1000 / (22 - k)) << warten;
        EXPECT_EQ(Spielfeld_Modul.frame_abzug, k);
        // The partner reports: the match goes on once the slow-down pause is over.
        d->netz_minute[0] = d->netz_minute[1] = d->minute + 2;
        EXPECT_EQ(schritt(), 0.0f);
        EXPECT_EQ(d->frame_zaehler, z);
        for (int i = 0; i < 50 && d->frame_zaehler == z; ++i) schritt();
        EXPECT_GT(d->frame_zaehler, z);
        EXPECT_EQ(d->warte_bits & 3, 3);
    }
    EXPECT_EQ(st.frame_ms, 1000 / 11);
    EXPECT_EQ(uhr_gelesen, 0u) << "the wait took time of its own";
}

// A match of two shipped clubs runs headless from the set-up to the final whistle: two
// periods, each ended once its time is up and at the latest five minutes later, the
// ends changed at half time, every starter still on the pitch with his minutes played,
// the store's minute kept in step, and a stopped match computes nothing more.
TEST_F(Spielfeld_Takt, AWholeMatchRunsFromSetUpToTheFinalWhistle)
{
    ASSERT_TRUE(erzeugen());
    const uint8_t seiten = d->seiten_getauscht;
    int periodenende[2] = {-1, -1};
    bool fertig = false;
    for (int n = 0; n < 100000 && !fertig; ++n) {
        const float r = schritt();
        ASSERT_TRUE(r == 0.0f || r == 2.0f || r == 1000.0f) << r;
        if (r != 1000.0f || d->halbzeit_ende != 2) continue;
        ASSERT_EQ(d->phase, PHASE_HALBZEITENDE);
        periodenende[d->halbzeit - 1] = d->minute;
        if (d->halbzeit == 1) {
            Spielfeld_Halbzeit_Start(schluessel);
            EXPECT_EQ(d->halbzeit, 2);
            EXPECT_EQ(d->halbzeit_ende, 0);
            EXPECT_NE(d->seiten_getauscht, seiten);
        } else {
            Spielfeld_Spiel_Stoppen(schluessel);
            fertig = true;
        }
    }
    ASSERT_TRUE(fertig);
    EXPECT_GE(periodenende[0], 45);
    EXPECT_LE(periodenende[0], 45 + 5);
    EXPECT_GE(periodenende[1], 90);
    EXPECT_LE(periodenende[1], 90 + 5);
    EXPECT_EQ(d->angehalten, 1);
    EXPECT_EQ(gespeichert(schluessel).minute, d->minute);
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
        const Spielfeld_Spieler& e = d->spieler[i];
        if (e.spieler < 0 || i % SPIELFELD_SEITE >= 11 || e.status != SF_STATUS_FELD) continue;
        EXPECT_EQ(e.minuten_gespielt, d->minute) << i;
    }
    const int32_t z = d->frame_zaehler;
    EXPECT_EQ(schritt(), 1000.0f);
    EXPECT_EQ(d->frame_zaehler, z);
}

} // namespace
