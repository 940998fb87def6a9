// Body contact: tackles, fouls and their rates, the referee's eye, dives and injuries.
#include "match/animation_tabelle.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_frame.h"
#include "match/spielfeld_koerperkontakt.h"
#include "match_welt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Koerper : Live_Spiel {
    static constexpr int TAETER = 5, HALTER = 22;  // a home player tackles the away holder
    std::unique_ptr<Spielfeld_Daten> start;

    // Two opponents 30 cm apart in midfield, the away side holding the ball; plain
    // players without attributes; the challenger slides in.
    void aufstellen(float x = 5400.0f, float y = 3403.0f)
    {
        d->phase = PHASE_SPIEL;
        d->unterbrechung = 0;
        d->laengenfaktor = 1.0f;
        d->angezeigt = 0;
        d->schwalben[0] = d->schwalben[1] = 0;
        d->ballhalter = HALTER;
        d->ballbesitz = 1;
        d->halter_am_ball = 0;
        for (int s = 0; s < 2; ++s) {
            d->einsatzwert[s] = 100;
            d->taktik[s][3] = 50;
            d->taktik[s][5] = 50;
            d->taktik_abgeleitet[s][3] = 50;
            d->taktik_abgeleitet[s][5] = 0;
        }
        for (int e : {TAETER, HALTER}) {
            Spielfeld_Spieler& sp = d->spieler[e];
            sp.staerke = 500;
            for (int16_t& f : sp.faehigkeit) f = 500;
            std::memset(sp.sonder, 0, sizeof sp.sonder);
            sp.status = SF_STATUS_FELD;
            sp.spieler = -1;  // no club record: no attribute of his own keeps him on his feet
            Spielfeld_Objekt& ob = d->objekt[e];
            ob.aktion = 0;
            ob.torwart = 0;
            ob.sperre_a = ob.sperre_b = 0.0f;
            ob.vx = ob.vy = 0.0f;
            ob.y = y;
            for (Anweisung& a : ob.anweisungen) {
                a.merker = 0;
                a.animation = ANIM_STEHEN;
                a.tempo = 0.0f;
                a.ziel_x = x;
                a.ziel_y = y;
            }
        }
        d->objekt[TAETER].x = x - 15.0f;
        d->objekt[HALTER].x = x + 15.0f;
        d->objekt[TAETER].vx = 300.0f;
        Anweisung& g = d->objekt[TAETER].anweisungen[d->objekt[TAETER].slot & 3];
        g.animation = ANIM_GRAETSCHE;
        g.tempo = 300.0f;
        Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
        ball.x = x + 400.0f;  // out of the tackler's reach: a clean tackle wins nothing
        ball.y = y;
        ball.z = 0.0f;
        ball.vx = ball.vy = 0.0f;
    }
    void merken()
    {
        start = std::make_unique<Spielfeld_Daten>();
        std::memcpy(start.get(), d, sizeof *d);
    }
    void zurueck() { std::memcpy(d, start.get(), sizeof *d); }
    void kontakt()
    {
        const int liste[2] = {TAETER, HALTER};
        Spielfeld_Koerperkontakte(d, liste, 2);
    }
    int schiri_animation() const
    {
        const Spielfeld_Objekt& s = d->objekt[OBJ_SCHIRI];
        return s.anweisungen[s.slot & 3].animation;
    }
};

// Over many sliding tackles: how many become fouls, how many of those the referee sees
// (by his strictness and the offender's gifts), and how many injure the victim (by his
// robustness); each within the range the rules give.
TEST_F(Koerper, FoulAndInjuryRatesOverManyTackles)
{
    struct Fall {
        const char* name;
        int schiri;            // referee's leniency 1..6
        int robust;            // the victim's skill 16 (strength 500)
        bool ungesehen;        // the offender's fouls go unseen
        bool anfaellig;        // every whistled foul injures the victim
        double gesehen;        // share of fouls whistled
        double verletzt;       // share of whistled fouls that injure
    };
    const Fall faelle[] = {
        {"strict referee", 1, 500, false, false, 3.0 / 4, 1.0 / 3 * 1000 / 3001},
        {"lenient referee", 6, 500, false, false, 3.0 / 9, 1.0 / 3 * 1000 / 3001},
        {"fragile victim", 1, 400, false, false, 3.0 / 4, 1.0 / 3 * 2200 / 3001},
        {"robust victim", 1, 900, false, false, 3.0 / 4, 0.0},
        {"sly offender", 1, 500, true, false, 0.0, 0.0},
        {"injury-prone victim", 1, 900, false, true, 3.0 / 4, 1.0},
    };
    constexpr int N = 4000;
    // A tackle comes off on 9 of 11 draws, without the ball at his feet on every other
    // one, and is clean on 3 of 11: the rest are fouls.
    constexpr double FOUL = 9.0 / 11 * 0.5 * 8.0 / 11;
    for (const Fall& f : faelle) {
        aufstellen();
        d->schiri_fouls = static_cast<uint8_t>(f.schiri);
        Spielfeld_Spieler& opfer = d->spieler[HALTER];
        opfer.faehigkeit[16] = static_cast<int16_t>(f.robust);
        if (f.anfaellig) opfer.sonder[10] = 1;
        if (f.ungesehen) d->spieler[TAETER].faehigkeit[32] = 900;
        merken();
        int fouls = 0, pfiffe = 0, verletzungen = 0;
        for (int i = 0; i < N; ++i) {
            zurueck();
            kontakt();
            const int fall = d->objekt[HALTER].anweisungen[d->objekt[HALTER].slot & 3].animation;
            const bool gefallen = fall == ANIM_HINFALLEN || fall == ANIM_FOUL_HINFALLEN;
            fouls += gefallen ? 1 : 0;
            if (d->unterbrechung != 0) {
                ++pfiffe;
                ASSERT_TRUE(gefallen) << f.name;
                ASSERT_EQ(d->pfiff_taeter, TAETER);
                ASSERT_EQ(d->pfiff_opfer, HALTER);
                ASSERT_EQ(d->pfiff_seite, 1);
                ASSERT_EQ(d->foul_zaehler, start->foul_zaehler + 1);
            } else if (gefallen) {
                ASSERT_EQ(schiri_animation(), ANIM_SCHIRI_WEITER) << f.name << ": play waved on";
            }
            if (d->phase == PHASE_VERLETZUNG) {
                ++verletzungen;
                ASSERT_EQ(d->objekt[HALTER].aktion, AKTION_VERLETZT);
                ASSERT_TRUE(d->spieler[HALTER].status & SF_STATUS_VERLETZT);
                ASSERT_EQ(d->ballhalter, -1);
                ASSERT_EQ(d->unterbrechung, 2);
            }
        }
        EXPECT_NEAR(static_cast<double>(fouls) / N, FOUL, 0.03) << f.name;
        ASSERT_GT(fouls, 0);
        EXPECT_NEAR(static_cast<double>(pfiffe) / fouls, f.gesehen, 0.05) << f.name;
        if (pfiffe > 0) EXPECT_NEAR(static_cast<double>(verletzungen) / pfiffe, f.verletzt, 0.05) << f.name;
        else EXPECT_EQ(verletzungen, 0) << f.name;
    }
}

// A goalkeeper is never injured by a foul, not even one prone to injury; team-mates
// who run into each other are only pushed apart.
TEST_F(Koerper, KeepersAreNotInjuredAndTeamMatesOnlyPushApart)
{
    aufstellen();
    d->schiri_fouls = 1;
    d->objekt[HALTER].torwart = 1;
    d->spieler[HALTER].sonder[10] = 1;
    merken();
    int pfiffe = 0;
    for (int i = 0; i < 400; ++i) {
        zurueck();
        kontakt();
        pfiffe += d->unterbrechung == 10 ? 1 : 0;
        ASSERT_NE(d->phase, PHASE_VERLETZUNG);
    }
    EXPECT_GT(pfiffe, 0);

    // The same slide between two home players: no foul, no whistle, and 30 cm become more.
    zurueck();
    d->objekt[TAETER + 1] = d->objekt[HALTER];
    d->objekt[TAETER + 1].torwart = 0;
    d->spieler[TAETER + 1] = d->spieler[HALTER];
    d->ballhalter = TAETER + 1;
    d->ballbesitz = 0;
    d->objekt[HALTER].x = 9000.0f;
    const int liste[2] = {TAETER, TAETER + 1};
    for (int i = 0; i < 50; ++i) {
        d->objekt[TAETER].x = 5385.0f;
        d->objekt[TAETER + 1].x = 5415.0f;
        d->objekt[TAETER].y = d->objekt[TAETER + 1].y = 3403.0f;
        Spielfeld_Koerperkontakte(d, liste, 2);
        const Anweisung& a = d->objekt[TAETER + 1].anweisungen[d->objekt[TAETER + 1].slot & 3];
        ASSERT_NE(a.animation, ANIM_HINFALLEN);
        ASSERT_NE(a.animation, ANIM_FOUL_HINFALLEN);
        ASSERT_EQ(d->unterbrechung, 0);
        ASSERT_GT(std::fabs(d->objekt[TAETER].x - d->objekt[TAETER + 1].x) +
                      std::fabs(d->objekt[TAETER].y - d->objekt[TAETER + 1].y),
                  30.0f);
    }
}

// A player on a set-piece task whom a team-mate runs into is shifted aside but goes on as
// before: standing at his spot he keeps standing (a push speed on a body without a pace
// of its own never ran out, and the penalty waited for a taker who "still moved"); walking
// to the ball he walks on at his pace (the push had left him creeping at 0.1 cm/s, and the
// free kick waited for its partner for ever).
TEST_F(Koerper, APlayerOnASetPieceTaskIsShiftedButGoesOnAsBefore)
{
    constexpr int LAEUFER = TAETER, SPIELER = TAETER + 1;
    struct Fall {
        const char* was;
        int phase, aktion;
        float tempo;  // his pace towards his target 300 cm further along y; 0: he stands
    } const faelle[] = {
        {"a penalty taker at his spot", PHASE_ELFMETER, 19, 0.0f},
        {"a free-kick partner walking to the ball", PHASE_FREISTOSS, 27, 872.0f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        aufstellen();
        d->phase = f.phase;
        d->objekt[SPIELER] = d->objekt[HALTER];
        d->spieler[SPIELER] = d->spieler[HALTER];
        d->objekt[HALTER].x = 9000.0f;
        d->ballhalter = -1;
        Spielfeld_Objekt& s = d->objekt[SPIELER];
        s.x = 5400.0f;
        s.y = 3383.0f;  // just below the runner: the push sends him back along y
        s.aktion = static_cast<uint8_t>(f.aktion);
        Anweisung& a = s.anweisungen[s.slot & 3];
        a.ziel_x = s.x;
        a.ziel_y = f.tempo > 0.0f ? s.y + 300.0f : s.y;
        a.tempo = f.tempo;
        a.animation = f.tempo > 0.0f ? ANIM_SPRINT : ANIM_STEHEN;
        s.vx = 0.0f;
        s.vy = f.tempo;
        Spielfeld_Objekt& l = d->objekt[LAEUFER];
        l.x = 5390.0f;
        l.y = 3403.0f;
        l.anweisungen[l.slot & 3].animation = ANIM_SPRINT;  // running along x past him
        const int liste[2] = {LAEUFER, SPIELER};
        Spielfeld_Koerperkontakte(d, liste, 2);
        EXPECT_LT(s.y, 3383.0f);
        EXPECT_NEAR(s.vx, 0.0f, 0.01f);
        EXPECT_NEAR(s.vy, f.tempo, 0.5f);
    }
}

// A holder in the box who goes down: a born diver is never found out, while an ordinary
// player whose side is told to go down is found out by a lenient referee every time.
TEST_F(Koerper, DivesInTheBox)
{
    struct Fall {
        const char* name;
        bool taucher;
        int schiri;
        bool entlarvt;
        double pfiffe;  // whistles per contact
    };
    // A born diver goes down in every contact and is always seen; an ordinary one only
    // when he loses the shielding contest (249 of 1000 at equal skills) and is seen by
    // the lenient referee 3 times in 9. No fall counts when the tackle it provokes is
    // clean (3 of 11).
    const Fall faelle[] = {{"born diver", true, 6, false, 8.0 / 11},
                           {"told to go down", false, 6, true, 0.249 * 8.0 / 11 * 3.0 / 9}};
    for (const Fall& f : faelle) {
        // The away side attacks the goal at x = 0: its holder stands in that box, the
        // challenger comes in standing, not sliding.
        aufstellen(900.0f, 3403.0f);
        d->seiten_getauscht = 0;
        d->halter_am_ball = 1;
        d->schiri_fouls = static_cast<uint8_t>(f.schiri);
        Anweisung& g = d->objekt[TAETER].anweisungen[d->objekt[TAETER].slot & 3];
        g.animation = ANIM_STEHEN;
        if (f.taucher) d->spieler[HALTER].faehigkeit[33] = 900;
        else d->taktik[1][3] = 100;
        d->taktik_abgeleitet[1][3] = 0;
        merken();
        int pfiffe = 0;
        for (int i = 0; i < 1500; ++i) {
            zurueck();
            kontakt();
            if (d->unterbrechung != 10) continue;
            ++pfiffe;
            ASSERT_EQ(d->pfiff_schwalbe, 1) << f.name;
            if (f.entlarvt) {
                ASSERT_EQ(d->pfiff_opfer, -1) << f.name;
                ASSERT_EQ(d->pfiff_taeter, HALTER) << f.name;
                ASSERT_EQ(d->pfiff_seite, 0) << f.name;
                ASSERT_GE(d->schwalben[1], start->schwalben[1]) << f.name;
            } else {
                ASSERT_EQ(d->pfiff_opfer, HALTER) << f.name;
                ASSERT_EQ(d->pfiff_taeter, TAETER) << f.name;
                ASSERT_EQ(d->pfiff_seite, 1) << f.name;
            }
        }
        EXPECT_NEAR(pfiffe / 1500.0, f.pfiffe, f.pfiffe / 3) << f.name;
    }
}

} // namespace

namespace {

bool endlich(const Spielfeld_Objekt& o)
{
    const float w[] = {o.vx, o.vy, o.vz, o.dvx, o.dvy, o.luft_bremse_x, o.boden_bremse_x, o.luft_bremse_y,
                       o.boden_bremse_y, o.reaktion, o.anim_zeit, o.sperre_a, o.sperre_b, o.flug_start, o.flug_zeit,
                       o.x, o.y, o.z, o.mess_x, o.mess_y};
    for (float f : w)
        if (!std::isfinite(f)) return false;
    for (const Anweisung& a : o.anweisungen) {
        const float v[] = {a.phasendauer, a.tempo, a.steig_tempo, a.ziel_x, a.ziel_y, a.ziel_z, a.ziel_dx, a.ziel_dy};
        for (float f : v)
            if (!std::isfinite(f)) return false;
    }
    return true;
}

struct Ganze_Spiele : Match_Welt {};

// Sends the three field players of each side nearest the ball at it, the nearest of
// them within four metres sliding in, so that bodies meet around the ball whatever the
// players would do.
void gedraenge(Spielfeld_Daten* d)
{
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    for (int s = 0; s < 2; ++s) {
        int wahl[3] = {-1, -1, -1};
        float weit[3] = {1e9f, 1e9f, 1e9f};
        for (int i = s * SPIELFELD_SEITE; i < (s + 1) * SPIELFELD_SEITE; ++i) {
            const Spielfeld_Objekt& ob = d->objekt[i];
            if (d->spieler[i].status != SF_STATUS_FELD || ob.torwart || ob.aktion != 0) continue;
            const float w = std::hypot(ob.x - ball.x, ob.y - ball.y);
            for (int k = 0; k < 3; ++k) {
                if (w >= weit[k]) continue;
                for (int j = 2; j > k; --j) {
                    weit[j] = weit[j - 1];
                    wahl[j] = wahl[j - 1];
                }
                weit[k] = w;
                wahl[k] = i;
                break;
            }
        }
        for (int k = 0; k < 3; ++k) {
            if (wahl[k] < 0) continue;
            const int anim = k == 0 && weit[k] < 400.0f ? ANIM_GRAETSCHE : ANIM_SPRINT;
            const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(anim);
            const float dauer = anim == ANIM_GRAETSCHE && a ? a->ms_pro_phase : -1.0f;
            SetZSA(d, wahl[k], ball.x, ball.y, 0.0f, 650.0f, anim, 0, dauer, 0, -1, 1, 1, -1, anim == ANIM_GRAETSCHE ? 2 : 1);
        }
    }
}

// The search for the next near pair gives the pairs the plain test of every pair in list
// order gives: from every cursor, on crowds and on the whole pitch, with entries that are
// no number or infinite, with pairs exactly 50 cm apart on one axis, and with the players
// moving and their count changing between searches.
TEST(Koerper_Paare, TheSearchFindsWhatTheTestOfEveryPairFinds)
{
    constexpr float NAN_ = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF = std::numeric_limits<float>::infinity();
    const auto jedes_paar = [](const float* x, const float* y, int n, int i0, int j0, int* pi, int* pj) {
        for (int i = i0; i < n; ++i)
            for (int j = i == i0 ? std::max(j0, i + 1) : i + 1; j < n; ++j)
                if (std::fabs(x[i] - x[j]) < 50.0f && std::fabs(y[i] - y[j]) < 50.0f) {
                    *pi = i;
                    *pj = j;
                    return true;
                }
        return false;
    };
    struct Fall {
        const char* name;
        int n;
        float weite;    // positions spread over this square, on a 1 cm grid when raster
        bool raster;
        int sonder;     // every sonder-th entry no number or infinite (0: none)
        float schritt;  // the largest move between two searches
    } const faelle[] = {
        {"crowd", 22, 160.0f, false, 0, 20.0f},        {"whole pitch", 22, 6000.0f, false, 0, 300.0f},
        {"on a grid", 22, 200.0f, true, 0, 0.0f},       {"no numbers", 22, 150.0f, false, 4, 15.0f},
        {"all 34", 34, 400.0f, true, 3, 10.0f},         {"two", 2, 60.0f, true, 0, 5.0f},
        {"nobody", 0, 100.0f, false, 0, 0.0f},
    };
    std::mt19937 zufall(4711);
    int gefunden = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::uniform_real_distribution<float> lage(1000.0f, 1000.0f + f.weite), weg(-f.schritt, f.schritt);
        std::vector<float> x(SPIELFELD_SPIELER), y(SPIELFELD_SPIELER);
        for (int runde = 0; runde < 60; ++runde) {
            // A count of its own now and then, so that the order kept from before no longer fits.
            const int n = runde % 7 == 6 ? std::max(0, f.n - 1 - runde % 3) : f.n;
            for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
                if (runde == 0 || runde % 10 == 0) {
                    x[k] = lage(zufall);
                    y[k] = lage(zufall);
                } else if (std::isfinite(x[k]) && std::isfinite(y[k])) {
                    x[k] += weg(zufall);
                    y[k] += weg(zufall);
                }
                if (f.raster) {
                    x[k] = std::round(x[k]);
                    y[k] = std::round(y[k]);
                }
            }
            if (f.sonder > 0)
                for (int k = runde % f.sonder; k < n; k += f.sonder) {
                    const int art = (k + runde) % 6;
                    (art % 2 == 0 ? x[k] : y[k]) = art < 2 ? NAN_ : art < 4 ? INF : -INF;
                }
            int i = 0, j = 1;
            for (int schritt = 0; schritt < 600; ++schritt) {
                int ei = -1, ej = -1, si = -1, sj = -1;
                const bool erwartet = jedes_paar(x.data(), y.data(), n, i, j, &ei, &ej);
                ASSERT_EQ(Spielfeld_Nahes_Paar(x.data(), y.data(), n, i, j, &si, &sj), erwartet)
                    << "round " << runde << " from " << i << "," << j;
                if (!erwartet) break;
                ASSERT_EQ(si, ei) << "round " << runde;
                ASSERT_EQ(sj, ej) << "round " << runde;
                ++gefunden;
                i = ei;
                j = ej + 1;
            }
        }
    }
    EXPECT_GT(gefunden, 1000);
}

// Whole matches of shipped clubs, played headless from the set-up to the final whistle
// with players crowding the ball: every object stays finite in every frame, and the
// crowd brings fouls.
TEST_F(Ganze_Spiele, EveryObjectStaysFiniteInEveryFrame)
{
    constexpr int SPIELE = 10;
    uint32_t jetzt = 1000;
    int pfiffe = 0;
    for (int m = 0; m < SPIELE; ++m) {
        const int heim = 1 + 2 * m, gast = 2 + 2 * m;
        const int handle = spiel(heim, gast);
        Spiele_Ereignis_Speicher_Anlegen(handle);
        ASSERT_TRUE(Spielfeld_Erzeugen(handle, 0, 0, 20000, heim, 1)) << m;
        Spielfeld_Daten* d = Spielfeld_Suchen(handle);
        ASSERT_NE(d, nullptr);
        bool fertig = false;
        for (int n = 0; n < 60000 && !fertig; ++n) {
            if (n % 8 == 0 && d->phase == PHASE_SPIEL) gedraenge(d);
            const uint8_t vorher = d->unterbrechung;
            jetzt += SPIELFELD_FRAME_MS;
            uint8_t ende = 0;
            const float r = Spielfeld_Frame(d, 0, &ende, jetzt);
            for (int o = 0; o < SPIELFELD_OBJEKTE; ++o)
                ASSERT_TRUE(endlich(d->objekt[o])) << "match " << m << " object " << o << " frame " << n;
            pfiffe += d->unterbrechung == 10 && vorher != 10 ? 1 : 0;
            if (r != 1000.0f || d->halbzeit_ende != 2) continue;
            if (d->halbzeit == 1) {
                Spielfeld_Halbzeit_Start(handle);
            } else {
                Spielfeld_Spiel_Stoppen(handle);
                fertig = true;
            }
        }
        ASSERT_TRUE(fertig) << m;
        Spielfeld_Wettbewerb_Entfernen(d->wettbewerb);
    }
    EXPECT_GT(pfiffe, 0);
}

} // namespace
