// Set pieces played out frame by frame on a live match of two shipped clubs, with the
// players put where nobody stands in the way: each kind of restart is taken by the side
// awarded it and play resumes with that side on the ball; the wall stands where it
// belongs; the waits of a penalty; substitutes walking on and off; an injured player who
// gets up or is carried off and replaced, and whose club data only the computing side
// changes.
#include "club/spieler.h"
#include "match/animation_tabelle.h"
#include "match/ki_standard.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_elfmeter.h"
#include "match/spielfeld_frame.h"
#include "match_welt.h"
#include "net/net.h"
#include "platform/sortmisch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

struct Ablauf : Live_Spiel {
    Feld_Ruhe ruhe;  // the players stand where the cases put them
    // Side s defends the goal at x = 0 when it attacks x = 10800.
    bool links(int s) const { return s == d->seiten_getauscht; }
    int seite(int e) const { return e >= SPIELFELD_SEITE ? 1 : 0; }

    void stellen(int k, float x, float y)
    {
        SetAnim(d, k, x, y, 0.0f);
        Spielfeld_Objekt& ob = d->objekt[k];
        ob.vx = ob.vy = 0.0f;
        ob.aktion = 0;
        ob.am_ball = 0;
        ob.sperre_a = ob.sperre_b = 0.0f;
        ob.reaktion = 0.0f;
        for (Anweisung& a : ob.anweisungen) {
            a.animation = -1;
            a.merker = 0;
        }
        Anweisung& a = ob.anweisungen[ob.slot & 3];
        a.ziel_x = x;
        a.ziel_y = y;
        a.tempo = 0.0f;
        a.animation = ob.torwart ? ANIM_TW_STEHEN : ANIM_STEHEN;
        a.wiederholungen = -1;
        a.phasendauer = 0.0f;
    }
    // Keepers in their goals, the others in a row along the far touch line in their own
    // half, the referee at the centre: nobody is in the way of any set piece.
    void aufstellen()
    {
        wechsel_leeren(d);
        d->wechsel_laeuft = 0;
        d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
        d->standard_laeuft = 0;
        d->halbzeit_ende = 0;
        d->minute_halten = 0;
        d->unterbrechung = 0;
        d->foul = 0;
        d->ball_empfaenger = -1;
        d->ballhalter = -1;
        for (int s = 0; s < 2; ++s) {
            int n = 0;
            for (int k = s * SPIELFELD_SEITE; k < (s + 1) * SPIELFELD_SEITE; ++k) {
                if (d->spieler[k].status != SF_STATUS_FELD) continue;
                if (d->objekt[k].torwart) {
                    stellen(k, links(s) ? 100.0f : 10700.0f, 3403.0f);
                } else {
                    ++n;
                    stellen(k, links(s) ? 1800.0f + 300.0f * n : 9000.0f - 300.0f * n, 6400.0f);
                }
            }
        }
        stellen(OBJ_SCHIRI, 5400.0f, 3253.0f);
    }
    int torwart(int s) const
    {
        for (int k = s * SPIELFELD_SEITE; k < (s + 1) * SPIELFELD_SEITE; ++k)
            if (d->objekt[k].torwart && d->spieler[k].status == SF_STATUS_FELD) return k;
        return -1;
    }
    void ball_legen(float x, float y)
    {
        SetZSA(d, OBJ_BALL, x, y, 0.0f, 0.0f, ANIM_BALL, 0, 0.0f, 0, -1, 0, -1, -1, 0);
        SetAnim(d, OBJ_BALL, x, y, 0.0f);
        SetSteig(d, OBJ_BALL, 0.0f);
    }
    // An interruption of this phase for the side that did not concede it.
    void unterbrechen(int phase, int bekommt, float x, float y)
    {
        ball_legen(x, y);
        d->ballbesitz = static_cast<int8_t>(1 - bekommt);
        d->phase = phase;
        d->ballholer_frei = 0;
    }
    // Frames until the condition holds; the number of frames, -1 when it never did.
    int frames_bis(const std::function<bool()>& fertig, int grenze = 3000)
    {
        for (int n = 1; n <= grenze; ++n) {
            Spielfeld_Frame(d, 0, nullptr, 1000);
            if (fertig()) return n;
        }
        return -1;
    }
    bool wieder_im_spiel() const { return d->phase == PHASE_SPIEL && d->ballhalter >= 0; }
};

// Throw-in, goal kick and corner: the side awarded the restart takes it, play resumes
// with its taker on the ball in the state the ball carrier reads.
TEST_F(Ablauf, ThrowInsGoalKicksAndCornersAreTakenByTheAwardedSide)
{
    for (const int s : {0, 1}) {
        SCOPED_TRACE(s);
        // Throw-in on the near touch line.
        aufstellen();
        unterbrechen(PHASE_EINWURF, s, 3000.0f, 0.0f);
        ASSERT_GT(frames_bis([&] { return wieder_im_spiel(); }), 0);
        EXPECT_EQ(seite(d->ballhalter), s);
        EXPECT_EQ(d->objekt[d->ballhalter].aktion, 40);
        EXPECT_EQ(d->objekt[d->ballhalter].anweisungen[d->objekt[d->ballhalter].slot & 3].animation, ANIM_EINWURF);

        // Goal kick from the goal area of the side's own goal: its keeper takes it.
        aufstellen();
        unterbrechen(PHASE_ABSTOSS, s, links(s) ? 550.0f : 10250.0f, 2800.0f);
        ASSERT_GT(frames_bis([&] { return wieder_im_spiel(); }), 0);
        EXPECT_EQ(d->ballhalter, torwart(s));
        EXPECT_EQ(d->objekt[d->ballhalter].aktion, 3);

        // Corner at the goal the side attacks.
        aufstellen();
        unterbrechen(PHASE_ECKE, s, links(s) ? 10800.0f : 0.0f, 0.0f);
        ASSERT_GT(frames_bis([&] { return wieder_im_spiel(); }), 0);
        EXPECT_EQ(seite(d->ballhalter), s);
        EXPECT_EQ(d->objekt[d->ballhalter].aktion, 3);
        EXPECT_EQ(d->standard_zaehler[0], 2);
    }
}

// A throw-in waits while an opponent without a task stands within 9 m of the thrower's
// spot, a goal kick while anybody stands in the widened penalty area.
TEST_F(Ablauf, RestartsWaitForThePlayersInTheWay)
{
    aufstellen();
    const int gegner = 20;
    stellen(gegner, 3500.0f, 600.0f);
    unterbrechen(PHASE_EINWURF, 0, 3000.0f, 0.0f);
    EXPECT_EQ(frames_bis([&] { return wieder_im_spiel(); }, 300), -1);
    EXPECT_EQ(d->phase, PHASE_EINWURF);
    stellen(gegner, 3500.0f, 1200.0f);
    ASSERT_GT(frames_bis([&] { return wieder_im_spiel(); }), 0);
    EXPECT_EQ(seite(d->ballhalter), 0);

    // Goal kick of side 1 with a player of its own in the area, 30 cm inside its widened edge.
    aufstellen();
    const float linie = links(1) ? 1632.0f + 50.0f - 30.0f : 9168.0f - 50.0f + 30.0f;
    stellen(25, linie, 3000.0f);
    unterbrechen(PHASE_ABSTOSS, 1, links(1) ? 550.0f : 10250.0f, 2800.0f);
    EXPECT_EQ(frames_bis([&] { return wieder_im_spiel(); }, 300), -1);
    stellen(25, links(1) ? 2500.0f : 8300.0f, 3000.0f);
    ASSERT_GT(frames_bis([&] { return wieder_im_spiel(); }), 0);
    EXPECT_EQ(d->ballhalter, torwart(1));
}

// The kick-off: the taker on the spot plays the ball to his partner beside him, the
// named receiver, and it comes to his feet; play resumes with the side that kicked off
// playing the ball.
TEST_F(Ablauf, AKickOffIsPlayedToThePartner)
{
    for (const int s : {0, 1}) {
        SCOPED_TRACE(s);
        aufstellen();
        unterbrechen(PHASE_ANSTOSS, s, 5400.0f, 3403.0f);
        ASSERT_GT(frames_bis([&] { return d->phase == PHASE_SPIEL; }), 0);
        const int partner = d->ball_empfaenger;
        ASSERT_GE(partner, 0);
        EXPECT_EQ(seite(partner), s);
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) EXPECT_EQ(d->objekt[k].aktion, 0) << k;
        // The ball rolls 3 m across towards him, 5 cm into the kicking side's half.
        const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
        EXPECT_GT(ball.vy, 0.0f);
        EXPECT_NEAR(ball.vx / ball.vy, (d->seiten_getauscht ? 5.0f : -5.0f) / 300.0f, 0.001f);
        const Spielfeld_Objekt& r = d->objekt[partner];
        ASSERT_GT(frames_bis([&] { return std::hypot(ball.x - r.x, ball.y - r.y) < 30.0f; }, 200), 0);
    }

    // A player of the side not kicking off, a metre into the other half, holds the kick-off.
    aufstellen();
    stellen(20, links(1) ? 5600.0f : 5200.0f, 6000.0f);
    unterbrechen(PHASE_ANSTOSS, 0, 5400.0f, 3403.0f);
    EXPECT_EQ(frames_bis([&] { return d->phase == PHASE_SPIEL; }, 300), -1);
    EXPECT_EQ(d->objekt[20].aktion, 0);
    // Back in his half, it is taken.
    stellen(20, links(1) ? 5000.0f : 5800.0f, 6000.0f);
    EXPECT_GT(frames_bis([&] { return d->phase == PHASE_SPIEL; }), 0);
}

// A free kick: the wall stands 915 cm from the ball towards the middle of its goal, its
// members 60 cm apart on alternate sides; played straight, with a partner, or laid off
// to the taker first, it ends with the awarded side on the ball.
TEST_F(Ablauf, FreeKicksWithAWallAndTheirVariants)
{
    for (const int variante : {0, 1, 2}) {
        SCOPED_TRACE(variante);
        aufstellen();
        const int s = variante == 1 ? 1 : 0;
        const float tor = links(s) ? 10800.0f : 0.0f;  // the goal side s attacks
        const float richtung = tor == 0.0f ? 1.0f : -1.0f;
        const float bx = tor + richtung * 2500.0f, by = 2800.0f;
        // Four defenders near the ball form the wall.
        for (int i = 0; i < 4; ++i) stellen((1 - s) * SPIELFELD_SEITE + 2 + i, bx + richtung * 1500.0f, 5000.0f + 100.0f * i);
        Spielfeld_Freistoss(d, bx, by, s);
        d->mauer = static_cast<uint8_t>(variante);
        std::vector<int> mauer;
        for (int k = 0; k < SPIELFELD_SPIELER; ++k)
            if (d->objekt[k].aktion >= 29 && d->objekt[k].aktion <= 34) mauer.push_back(k);
        ASSERT_GE(mauer.size(), 2u);
        std::vector<int> platz(mauer.size());
        for (size_t i = 0; i < mauer.size(); ++i) platz[i] = d->objekt[mauer[i]].aktion - 29;
        // After the first frame every member is on his way to his wall place.
        Spielfeld_Frame(d, 0, nullptr, 1000);
        // The wall's own goal is the one side s attacks.
        const float gx = static_cast<float>(d->tor_x[s]), gy = static_cast<float>(d->tor_y[s]);
        const float lang = std::hypot(gx - bx, gy - by);
        const float ux = (gx - bx) / lang, uy = (gy - by) / lang;
        for (size_t i = 0; i < mauer.size(); ++i) {
            const Spielfeld_Objekt& ob = d->objekt[mauer[i]];
            EXPECT_EQ(ob.aktion, 35);
            const Anweisung& a = ob.anweisungen[ob.slot & 3];
            const int k = platz[i];
            const float q = static_cast<float>((k + 1) / 2) * (k % 2 ? 1.0f : -1.0f);
            EXPECT_NEAR(a.ziel_x, bx + 915.0f * ux + q * 60.0f * uy, 0.5f) << k;
            EXPECT_NEAR(a.ziel_y, by + 915.0f * uy - q * 60.0f * ux, 0.5f) << k;
        }
        EXPECT_EQ(d->objekt[OBJ_BALL].vx, 0.0f);
        ASSERT_GT(frames_bis([&] { return wieder_im_spiel(); }), 0);
        EXPECT_EQ(seite(d->ballhalter), s);
        const int a = d->objekt[d->ballhalter].aktion;
        if (variante == 2) {
            EXPECT_TRUE(a == 0 || a == 1) << a;
            // The ball was laid off across the pitch before the kick.
            EXPECT_NE(d->objekt[OBJ_BALL].y, by);
        } else {
            EXPECT_TRUE(a == 1 || a == 2) << a;
        }
        EXPECT_EQ(d->standard_zaehler[1], 2);
    }
}

// A free kick on the goal line beside the goal: the wall's place would lie on the line,
// where a player cannot be put; it stands just inside, clear of the ball, and the kick
// is taken in every variant.
TEST_F(Ablauf, AFreeKickOnTheGoalLineIsTaken)
{
    for (const int variante : {0, 1, 2}) {
        SCOPED_TRACE(variante);
        aufstellen();
        const int s = 0;
        const float tor = links(s) ? 10800.0f : 0.0f;
        const float bx = tor, by = 878.0f;
        const int waechter = SPIELFELD_SEITE + 4;
        stellen(waechter, tor == 0.0f ? 66.0f : 10734.0f, 866.0f);
        Spielfeld_Freistoss(d, bx, by, s);
        d->mauer = static_cast<uint8_t>(variante);
        std::vector<int> mauer;
        for (int k = 0; k < SPIELFELD_SPIELER; ++k)
            if (d->objekt[k].aktion >= 29 && d->objekt[k].aktion <= 34) mauer.push_back(k);
        ASSERT_FALSE(mauer.empty());
        Spielfeld_Frame(d, 0, nullptr, 1000);
        for (const int k : mauer) {
            const Spielfeld_Objekt& ob = d->objekt[k];
            EXPECT_GT(ob.x, 10.0f) << k;
            EXPECT_LT(ob.x, 10790.0f) << k;
            EXPECT_GT(std::hypot(ob.x - bx, ob.y - by), 865.0f) << k;
        }
        ASSERT_GT(frames_bis([&] { return wieder_im_spiel(); }), 0);
        EXPECT_EQ(seite(d->ballhalter), s);
    }
}

// A penalty waits for the keeper on his line and still, and at one computer a moment
// longer at random; against a side without a keeper it is taken at once.
TEST_F(Ablauf, APenaltyWaitsForTheKeeperOnHisLine)
{
    aufstellen();
    const int schuetzen = 0;
    const float tor = links(schuetzen) ? 10800.0f : 0.0f;
    SetAnim(d, OBJ_BALL, tor == 0.0f ? 1500.0f : 9300.0f, 3000.0f, 0.0f);
    Spielfeld_Elfmeter(d);
    ASSERT_EQ(d->phase, PHASE_ELFMETER);
    ASSERT_EQ(d->ballbesitz, 1 - schuetzen);
    const int tw = torwart(1 - schuetzen);
    ASSERT_GE(tw, 0);
    const float linie = d->objekt[tw].x;
    // The keeper would walk back to his line; he is held 3 m off it.
    const float weg = tor == 0.0f ? linie + 300.0f : linie - 300.0f;
    EXPECT_EQ(frames_bis(
                  [&] {
                      stellen(tw, weg, 3403.0f);
                      return wieder_im_spiel();
                  },
                  300),
              -1);
    ASSERT_GE(d->ballhalter, 0);
    EXPECT_EQ(d->objekt[d->ballhalter].aktion, 19);
    stellen(tw, linie, 3403.0f);
    ASSERT_GT(frames_bis([&] { return wieder_im_spiel(); }), 0);
    EXPECT_EQ(seite(d->ballhalter), schuetzen);
    EXPECT_EQ(d->objekt[d->ballhalter].aktion, 1);
    EXPECT_EQ(d->standard_laeuft, 1);

    // Without a keeper the kick goes ahead; at one computer it is put off a random number
    // of times, over the network never.
    std::vector<int> dauer;
    for (const Netzmodus netz : {Netzmodus::Allein, Netzmodus::Server}) {
        for (int n = 0; n < 6; ++n) {
            aufstellen();
            d->spieler[tw].status = SF_STATUS_BANK;
            SetAnim(d, OBJ_BALL, tor == 0.0f ? 1500.0f : 9300.0f, 3000.0f, 0.0f);
            Spielfeld_Elfmeter(d);
            SortMisch_Set_Index(n, 0);
            d->zufall_index = n;
            Netzwerk_Modus_Setzen(netz);
            int taker = -1;
            const int f = frames_bis([&] {
                if (d->ballhalter >= 0 && d->objekt[d->ballhalter].aktion == 19) taker = d->ballhalter;
                return taker >= 0 && d->objekt[taker].aktion != 19;
            });
            Netzwerk_Modus_Setzen(Netzmodus::Allein);
            ASSERT_GT(f, 0);
            dauer.push_back(f);
        }
    }
    // Over the network the waits are all alike; at one computer they vary.
    for (size_t i = 7; i < dauer.size(); ++i) EXPECT_EQ(dauer[i], dauer[6]);
    bool verschieden = false;
    for (size_t i = 1; i < 6; ++i) verschieden = verschieden || dauer[i] != dauer[0];
    EXPECT_TRUE(verschieden);
}

// Substitutes walk on and off through their meeting point; the restart waits for them
// and play resumes once both have arrived.
TEST_F(Ablauf, SubstitutesWalkOnAndOffBeforeTheRestart)
{
    aufstellen();
    const int ein = bankspieler(d, 0), aus = 6;
    ASSERT_GE(ein, 0);
    d->einwechseln[0] = d->befehl_neu.einwechseln[0] = static_cast<int8_t>(ein);
    d->auswechseln[0] = d->befehl_neu.auswechseln[0] = static_cast<int8_t>(aus);
    unterbrechen(PHASE_EINWURF, 0, 3000.0f, 0.0f);
    Spielfeld_Frame(d, 0, nullptr, 1000);
    EXPECT_EQ(d->wechsel_laeuft, 2);
    EXPECT_EQ(d->objekt[ein].aktion, 36);
    EXPECT_EQ(d->objekt[aus].aktion, 38);
    ASSERT_GT(frames_bis([&] { return d->wechsel_laeuft <= 0; }), 0);
    EXPECT_EQ(d->spieler[ein].status, SF_STATUS_FELD);
    EXPECT_EQ(d->objekt[ein].aktion, 0);
    EXPECT_GT(d->objekt[ein].y, 0.0f);
    EXPECT_EQ(d->objekt[aus].aktiv, 0);
    EXPECT_EQ(d->spieler[aus].status & (SF_STATUS_FELD | SF_STATUS_AUSGEWECHSELT), SF_STATUS_AUSGEWECHSELT);
    ASSERT_GT(frames_bis([&] { return wieder_im_spiel(); }), 0);
    EXPECT_EQ(seite(d->ballhalter), 0);
}

// An injured player down: he gets up (one in two) and play resumes at once, or he is
// injured for his club, walks off beside the pitch and is replaced. Only the side that
// computes the match for real changes his club data; a network client leaves it.
TEST_F(Ablauf, AnInjuredPlayerGetsUpOrIsReplaced)
{
    const int p = 7;
    const int nummer = d->spieler[p].spieler;
    ASSERT_GE(nummer, 0);
    const auto hinlegen = [&] {
        aufstellen();
        d->phase = PHASE_VERLETZUNG;
        d->auto_wechsel[0] = 1;
        d->pfiff_opfer = p;
        d->spieler[p].status |= SF_STATUS_VERLETZT;
        SetZSA(d, p, d->objekt[p].x, d->objekt[p].y, 0.0f, 0.0f, ANIM_HINFALLEN, 0, 40.0f, 0, -1, 1, 1, 0, 1);
        d->objekt[p].aktion = 44;
        KI_Standard_Situation(d, p, 0);
        ASSERT_EQ(d->objekt[p].aktion, 45);
        const Spielfeld_Objekt& ob = d->objekt[p];
        EXPECT_EQ(ob.anweisungen[(ob.slot + 1) & 3].animation, ANIM_WAELZEN);
        EXPECT_EQ(ob.anweisungen[(ob.slot + 2) & 3].animation, ANIM_AUFSTEHEN);
    };
    // The draw decides; find a table position for each outcome.
    bool aufgestanden = false, raus = false;
    for (int n = 0; n < 40 && !(aufgestanden && raus); ++n) {
        hinlegen();
        SortMisch_Set_Index(n, 0);
        KI_Standard_Situation(d, p, 0);
        const int a = d->objekt[p].aktion;
        if (a == 0 && !aufgestanden) {
            aufgestanden = true;
            EXPECT_EQ(d->phase, PHASE_SPIEL);
            EXPECT_EQ(d->spieler[p].status & SF_STATUS_VERLETZT, 0);
        } else if (a == 46 && !raus) {
            raus = true;
            EXPECT_GT(Spieler_Wert(SP_VERLETZT_WOCHEN, nummer, 0, READ), 0);
            // He limps off beside the pitch once he is up.
            const Spielfeld_Objekt& ob = d->objekt[p];
            int gehen = -1;
            for (int i = 0; i < SPIELFELD_ANWEISUNGEN; ++i) {
                const Anweisung& w = ob.anweisungen[i];
                if (w.animation == ANIM_GEHEN && w.ziel_x == 3900.0f + 120.0f * p && w.ziel_y == -100.0f) gehen = i;
            }
            ASSERT_GE(gehen, 0);
            EXPECT_EQ(ob.anweisungen[gehen].wiederholungen, 5);
            KI_Standard_Situation(d, p, 0);
            EXPECT_EQ(d->objekt[p].aktion, 48);
            // Once his leaving gesture has ended he is replaced.
            d->objekt[p].anweisungen[d->objekt[p].slot & 3].phasendauer = 0.0f;
            KI_Standard_Situation(d, p, 0);
            EXPECT_EQ(d->objekt[p].aktion, 0);
            EXPECT_EQ(d->objekt[p].aktiv, 0);
            EXPECT_NE(d->spieler[p].status & SF_STATUS_VERLETZT, 0);
            EXPECT_EQ(d->phase, PHASE_SPIEL);
            EXPECT_EQ(d->auswechseln[0], p);
            EXPECT_GE(d->einwechseln[0], 0);
            EXPECT_EQ(Spieler_Wert(SP_STATUS, nummer, 0, READ) & 16, 0);

            // The same on a network client: the club's player is left alone.
            const int zweiter = 8, zweite_nummer = d->spieler[zweiter].spieler;
            const int wochen = Spieler_Wert(SP_VERLETZT_WOCHEN, zweite_nummer, 0, READ);
            const int status = Spieler_Wert(SP_STATUS, zweite_nummer, 0, READ);
            Netzwerk_Modus_Setzen(Netzmodus::Client);
            d->objekt[zweiter].aktion = 45;
            for (int m = 0; m < 40 && d->objekt[zweiter].aktion == 45; ++m) {
                d->phase = PHASE_VERLETZUNG;
                SortMisch_Set_Index(m, 0);
                KI_Standard_Situation(d, zweiter, 0);
                if (d->objekt[zweiter].aktion == 0) d->objekt[zweiter].aktion = 45;
            }
            ASSERT_EQ(d->objekt[zweiter].aktion, 46);
            d->phase = PHASE_VERLETZUNG;
            KI_Standard_Situation(d, zweiter, 0);
            d->objekt[zweiter].anweisungen[d->objekt[zweiter].slot & 3].phasendauer = 0.0f;
            KI_Standard_Situation(d, zweiter, 0);
            Netzwerk_Modus_Setzen(Netzmodus::Allein);
            EXPECT_EQ(d->objekt[zweiter].aktiv, 0);
            EXPECT_EQ(Spieler_Wert(SP_VERLETZT_WOCHEN, zweite_nummer, 0, READ), wochen);
            EXPECT_EQ(Spieler_Wert(SP_STATUS, zweite_nummer, 0, READ), status);
        }
    }
    EXPECT_TRUE(aufgestanden);
    EXPECT_TRUE(raus);
}

} // namespace
