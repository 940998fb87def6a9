// The decision dispatch (which behaviour runs for whom), each side's ball chaser and the
// set-piece takers, the taking of the ball, the start of an interruption with its
// substitutions, the presence grid, and the kick of a penalty shoot-out.
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_elfmeter.h"
#include "match/spielfeld_entscheidung.h"
#include "match/spielfeld_entscheidung_test.h"
#include "match/spielfeld_frame.h"
#include "match/spielfeld_wechsel.h"
#include "match_welt.h"
#include "platform/sortmisch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

std::vector<std::pair<int, int>> gemeldet;
void merken(int o, int v) { gemeldet.emplace_back(o, v); }

// A bare record: eleven of each side on the pitch (entries 0 and 17 keep goal), six on
// each bench, player number = entry, the queues empty, nobody holding the ball.
struct Platz : ::testing::Test {
    std::unique_ptr<Spielfeld_Daten> satz = std::make_unique<Spielfeld_Daten>();
    Spielfeld_Daten* d = satz.get();

    void SetUp() override
    {
        std::memset(static_cast<void*>(d), 0, sizeof *d);
        Spielfeld_Init();
        d->phase = PHASE_SPIEL;
        d->ballhalter = d->letzter_ballhalter = -1;
        d->ball_traeger = -1;
        d->ball_empfaenger = d->ballholer_ziel = -1;
        d->passgeber = d->pass_von = -1;
        d->ballholer[0] = d->ballholer[1] = -1;
        d->tor_x[0] = SPIELFELD_LAENGE;
        d->tor_y[0] = d->tor_y[1] = SPIELFELD_MITTE_Y;
        Match_Welt::wechsel_leeren(d);
        for (int s = 0; s < 3; ++s) d->spezialist[s][0] = d->spezialist[s][1] = -1;
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            Spielfeld_Spieler& e = d->spieler[i];
            e.spieler = i;
            e.kondition = 10000;
            e.einsatz = 2;
            e.status = i % SPIELFELD_SEITE < 11 ? SF_STATUS_FELD : SF_STATUS_BANK;
            e.aufenthalt_zelle[0] = e.aufenthalt_zelle[1] = 0xFF;
            d->objekt[i].torwart = i % SPIELFELD_SEITE == 0;
            // Side 0 on its own half, side 1 on the other, one player every 300 cm.
            stellen(i, i < SPIELFELD_SEITE ? 1000.0f + 300.0f * i : 9800.0f - 300.0f * (i - SPIELFELD_SEITE),
                    1000.0f + 200.0f * (i % SPIELFELD_SEITE));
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
        stellen(OBJ_BALL, SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y);
        gemeldet.clear();
        Spielfeld_Entscheidung_Hook_Setzen(merken);
    }
    void TearDown() override
    {
        Spielfeld_Entscheidung_Hook_Setzen(nullptr);
        Spielfeld_Beenden();
    }
    void stellen(int o, float x, float y)
    {
        Spielfeld_Objekt& ob = d->objekt[o];
        ob.x = ob.anweisungen[0].ziel_x = x;
        ob.y = ob.anweisungen[0].ziel_y = y;
    }
    // The behaviour the dispatch chose for o, -1 for none.
    int verhalten(int o)
    {
        gemeldet.clear();
        d->objekt[o].entscheiden = 1;
        Spielfeld_Entscheidung(d, o);
        return gemeldet.empty() ? -1 : gemeldet.back().second;
    }
};

TEST_F(Platz, TheDispatchRunsOneBehaviourPerObjectByItsPlaceInTheMatch)
{
    struct Fall {
        const char* was;
        int o;
        int phase, halter, status, aktion, am_ball, empfaenger;
        float y, sperre;
        int erwartet;
    };
    constexpr int F = SF_STATUS_FELD;
    const Fall faelle[] = {
        {"referee", OBJ_SCHIRI, 0, -1, F, 0, 0, -1, 500, 0, VERHALTEN_SCHIRI},
        {"linesman", OBJ_LINIENRICHTER_2, 0, -1, F, 0, 0, -1, 500, 0, VERHALTEN_LINIENRICHTER},
        {"the fourth official", OBJ_OFFIZIELLER, 0, -1, F, 0, 0, -1, 500, 0, VERHALTEN_LINIENRICHTER},
        {"home coach", OBJ_TRAINER, 0, -1, F, 0, 0, -1, 500, 0, VERHALTEN_TRAINER},
        {"ball", OBJ_BALL, 0, -1, F, 0, 0, -1, 500, 0, -1},
        {"corner flag", OBJ_ECKFAHNE, 0, -1, F, 0, 0, -1, 500, 0, -1},
        {"substitute", 12, 0, -1, SF_STATUS_BANK, 0, 0, -1, 500, 0, VERHALTEN_BANK},
        {"empty place", 12, 0, -1, 0, 0, 0, -1, 500, 0, -1},
        {"injured, off", 12, 0, -1, 0x40, 0, 0, -1, 500, 0, -1},
        {"walk-off", 5, PHASE_HALBZEITENDE, -1, F, 0, 0, -1, 500, 0, VERHALTEN_RAUSLAUFEN},
        {"nobody holds: side 0 attacks", 5, 0, -1, F, 0, 0, -1, 500, 0, VERHALTEN_ANGRIFF},
        {"nobody holds: side 1 defends", 22, 0, -1, F, 0, 0, -1, 500, 0, VERHALTEN_ABWEHR},
        {"nobody holds: side 1 keeper", 17, 0, -1, F, 0, 0, -1, 500, 0, VERHALTEN_TORWART_ABWEHR},
        {"nobody holds: side 0 keeper", 0, 0, -1, F, 0, 0, -1, 500, 0, VERHALTEN_TORWART_ANGRIFF},
        {"designated receiver", 22, 0, -1, F, 0, 0, 22, 500, 0, VERHALTEN_ANGRIFF},
        {"holder", 22, 0, 22, F, 0, 0, -1, 500, 0, VERHALTEN_BALLFUEHRER},
        {"team-mate of the holder", 25, 0, 22, F, 0, 0, -1, 500, 0, VERHALTEN_ANGRIFF},
        {"opponent of the holder", 5, 0, 22, F, 0, 0, -1, 500, 0, VERHALTEN_ABWEHR},
        {"chaser", 5, 0, 22, F, 0, 1, -1, 500, 0, VERHALTEN_BALLFUEHRER},
        {"keeper chasing", 0, 0, 22, F, 0, 1, -1, 500, 0, VERHALTEN_TORWART_ANGRIFF},
        {"keeper holding", 0, 0, 0, F, 0, 0, -1, 500, 0, VERHALTEN_BALLFUEHRER},
        {"sent off, still walking", 5, 0, 22, F | 0x100, 0, 0, -1, 500, 0, VERHALTEN_ABWEHR},
        {"task ignored in open play", 5, 0, 5, F, 10, 0, -1, 500, 0, VERHALTEN_BALLFUEHRER},
        {"task off the pitch", 5, 0, -1, F, 36, 0, -1, -100, 0, VERHALTEN_STANDARD},
        {"task in an interruption", 5, PHASE_EINWURF, -1, F, 10, 0, -1, 500, 0, VERHALTEN_STANDARD},
        {"walking on from the bench", 12, PHASE_WECHSEL, -1, SF_STATUS_BANK, 36, 0, -1, -100, 0, VERHALTEN_STANDARD},
        {"chaser flag dropped at a stoppage", 5, PHASE_EINWURF, 22, F, 0, 1, -1, 500, 0, VERHALTEN_ABWEHR},
        {"waiting", 5, 0, -1, F, 0, 0, -1, 500, 300, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        d->phase = f.phase;
        d->ballhalter = static_cast<int8_t>(f.halter);
        d->ball_empfaenger = f.empfaenger;
        if (f.o < SPIELFELD_SPIELER) {
            d->spieler[f.o].status = f.status;
            d->objekt[f.o].aktion = static_cast<uint8_t>(f.aktion);
            d->objekt[f.o].am_ball = static_cast<uint8_t>(f.am_ball);
            d->objekt[f.o].sperre_b = f.sperre;
            d->objekt[f.o].y = f.y;
        }
        EXPECT_EQ(verhalten(f.o), f.erwartet);
        if (f.o >= SPIELFELD_SPIELER) { EXPECT_EQ(d->objekt[f.o].entscheiden, 0); }
        if (f.phase != PHASE_SPIEL && f.o < SPIELFELD_SPIELER && f.aktion == 0) { EXPECT_EQ(d->objekt[f.o].am_ball, 0); }
    }
    EXPECT_EQ(Spielfeld_Ballbesitz_Seite(d), 0);
    d->ballhalter = 16;
    EXPECT_EQ(Spielfeld_Ballbesitz_Seite(d), 0);
    d->ballhalter = 17;
    EXPECT_EQ(Spielfeld_Ballbesitz_Seite(d), 1);
}

// Open play: the nearest player of each side chases the ball, and the nearer of the two
// is expected at it next; at equal distances side 0's.
TEST_F(Platz, InOpenPlayEachSidesNearestPlayerChasesTheBall)
{
    stellen(OBJ_BALL, 5000.0f, 2000.0f);
    stellen(7, 4800.0f, 2000.0f);  // 200 away
    stellen(8, 5000.0f, 2300.0f);  // 300 away
    stellen(24, 5300.0f, 2000.0f); // 300 away
    stellen(25, 5000.0f, 1700.0f); // 300 away, a later entry
    d->spieler[6].status = SF_STATUS_FELD | 0x100;
    stellen(6, 5000.0f, 2000.0f); // sent off: never chosen
    d->auswechseln[3] = 9;
    stellen(9, 5000.0f, 2010.0f); // about to go off: never chosen
    Spielfeld_Ballholer(d);
    std::vector<int> jaeger;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i)
        if (d->objekt[i].am_ball) jaeger.push_back(i);
    EXPECT_EQ(jaeger, (std::vector<int>{7, 24}));
    EXPECT_EQ(d->objekt[7].entscheiden, 1);
    EXPECT_EQ(d->ballholer_ziel, 7);
    EXPECT_EQ(d->ballhalter, -1);
    EXPECT_EQ(d->objekt[7].aktion, 0);

    // Equal distances: side 0's best is expected.
    stellen(7, 5200.0f, 2000.0f);
    stellen(24, 4800.0f, 2000.0f);
    for (auto& o : d->objekt) o.am_ball = 0;
    Spielfeld_Ballholer(d);
    EXPECT_EQ(d->ballholer_ziel, 7);
    stellen(24, 4900.0f, 2000.0f);
    Spielfeld_Ballholer(d);
    EXPECT_EQ(d->ballholer_ziel, 24);
}

// Each set piece goes to the awarded side only: its best placed player (or the line-up's
// taker) gets the task and the ball, and for some a partner.
TEST_F(Platz, SetPiecesGoToTheAwardedSidesTakerAndPartner)
{
    struct Fall {
        const char* was;
        int phase;
        float bx;
        int mauer, spezialist;
        int taker, aufgabe, partner, partner_aufgabe;
    };
    // Side 1 is awarded each (possession side 0 conceded it); side 1 attacks x = 0.
    // Around the ball: 20 at 100, 21 at 200, 17 (keeper) at 150, side 0's 5 at 50.
    const Fall faelle[] = {
        {"throw-in", PHASE_EINWURF, 3000, 0, -1, 20, AKTION_EINWURF, 21, AKTION_EINWURF_PARTNER},
        {"goal kick: the keeper", PHASE_ABSTOSS, 3000, 0, -1, 17, AKTION_ABSTOSS, -1, AKTION_KEINE},
        {"corner: the line-up's taker", PHASE_ECKE, 3000, 0, 27, 27, AKTION_ECKE, -1, AKTION_KEINE},
        {"corner without a taker", PHASE_ECKE, 3000, 0, -1, 20, AKTION_ECKE, -1, AKTION_KEINE},
        {"free kick far out", PHASE_FREISTOSS, 3200, 1, 27, 20, AKTION_FREISTOSS, 21, AKTION_PARTNER},
        {"free kick near goal, variant 0", PHASE_FREISTOSS, 3000, 0, 27, 27, AKTION_FREISTOSS, -1, AKTION_KEINE},
        {"free kick near goal, variant 2", PHASE_FREISTOSS, 3000, 2, 27, 27, AKTION_FREISTOSS, 20, AKTION_PARTNER},
        {"penalty: the line-up's taker", PHASE_ELFMETER, 3000, 0, 27, 27, AKTION_ELFMETER, -1, AKTION_KEINE},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        d->tor_x[0] = SPIELFELD_LAENGE;
        d->tor_x[1] = 0;
        d->phase = f.phase;
        d->ballbesitz = 0;
        d->mauer = static_cast<uint8_t>(f.mauer);
        const int art = f.phase == PHASE_FREISTOSS ? 0 : f.phase == PHASE_ELFMETER ? 1 : 2;
        d->spezialist[art][1] = f.spezialist;
        stellen(OBJ_BALL, f.bx, 3000.0f);
        stellen(20, f.bx + 100.0f, 3000.0f);
        stellen(21, f.bx, 3200.0f);
        stellen(17, f.bx - 150.0f, 3000.0f);
        stellen(5, f.bx + 50.0f, 3000.0f);
        stellen(27, 8000.0f, 6000.0f);
        d->ballbesitz_wert = 7;
        Spielfeld_Ballholer(d);
        EXPECT_EQ(d->ballhalter, f.taker);
        EXPECT_EQ(d->objekt[f.taker].aktion, f.aufgabe);
        EXPECT_EQ(d->objekt[f.taker].am_ball, 1);
        EXPECT_EQ(d->statistik[f.taker][5], 1);
        EXPECT_EQ(d->ballbesitz_wert, 0);
        for (int i = 0; i < SPIELFELD_SEITE; ++i) EXPECT_EQ(d->objekt[i].aktion, 0) << "conceding side " << i;
        int partner = -1;
        for (int i = SPIELFELD_SEITE; i < SPIELFELD_SPIELER; ++i)
            if (i != f.taker && d->objekt[i].aktion) {
                EXPECT_EQ(partner, -1) << "a second partner " << i;
                partner = i;
            }
        EXPECT_EQ(partner, f.partner);
        if (partner >= 0) { EXPECT_EQ(d->objekt[partner].aktion, f.partner_aufgabe); }
        if (f.phase == PHASE_FREISTOSS && f.partner < 0) { EXPECT_EQ(d->mauer, 0); }
        EXPECT_EQ(d->ballholer[0], -1);
    }
}

// The chooser waits while its hold counter is above 2, and frees the next interruption's
// start pass when it comes down to 2.
TEST_F(Platz, TheHoldCounterDelaysTheChoice)
{
    d->standard_zaehler[0] = 4;
    d->ballholer_frei = 1;
    Spielfeld_Ballholer(d);
    EXPECT_EQ(d->standard_zaehler[0], 3);
    EXPECT_EQ(d->ballholer_frei, 1);
    EXPECT_EQ(d->ballholer_ziel, -1);
    Spielfeld_Ballholer(d);
    EXPECT_EQ(d->standard_zaehler[0], 2);
    EXPECT_EQ(d->ballholer_frei, 0);
    EXPECT_GE(d->ballholer_ziel, 0);
}

// A pass to an opponent counts as misplaced and costs the passer's fans some mood; a
// good pass to a team-mate lifts them. The crowd's sound variant never moves the game's
// random table, so watching a match does not change it.
TEST_F(Platz, TakingTheBallMovesPossessionPassesAndTheCrowd)
{
    struct Fall {
        const char* was;
        int angezeigt, alt, neu, unterwegs, gut;
        int stimmung0, stimmung1, fehlpaesse, passgeber;
    };
    const Fall faelle[] = {
        {"lost pass, shown", 1, 5, 22, 1, 0, 44, 50, 1, -1},
        {"lost pass, not shown", 0, 5, 22, 1, 0, 50, 50, 1, -1},
        {"tackle, no pass", 1, 5, 22, 0, 0, 50, 50, 0, -1},
        {"good pass, shown", 1, 5, 8, 1, 1, 52, 50, 0, 5},
        {"good pass, not shown", 0, 5, 8, 1, 1, 50, 50, 0, 5},
        {"short pass, shown", 1, 5, 8, 1, 0, 50, 50, 0, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        d->angezeigt = static_cast<uint8_t>(f.angezeigt);
        d->sound_erlaubt = 1;
        d->stimmung[0] = d->stimmung[1] = 50;
        d->ballhalter = static_cast<int8_t>(f.alt);
        d->pass_von = f.alt;
        d->pass_unterwegs = static_cast<uint8_t>(f.unterwegs);
        d->langer_ball = static_cast<uint8_t>(f.gut);
        d->ballbesitz_wert = 3;
        d->abwehrlinie_x = 100.0f;
        d->objekt[f.alt].aktion = 1;
        const int zufall = SortMisch_Get_Index();
        EXPECT_EQ(Spielfeld_Ball_Annehmen(d, f.neu), 1);
        EXPECT_EQ(SortMisch_Get_Index(), zufall);
        EXPECT_EQ(d->ballhalter, f.neu);
        EXPECT_EQ(d->letzter_ballhalter, f.neu);
        EXPECT_EQ(d->stimmung[0], f.stimmung0);
        EXPECT_EQ(d->stimmung[1], f.stimmung1);
        EXPECT_EQ(d->statistik[f.alt][0], f.fehlpaesse);
        EXPECT_EQ(d->statistik[f.neu][5], 1);
        EXPECT_EQ(d->passgeber, f.passgeber);
        EXPECT_EQ(d->pass_unterwegs, 0);
        EXPECT_EQ(d->langer_ball, 0);
        EXPECT_EQ(d->ballbesitz_wert, 0);
        EXPECT_EQ(d->objekt[f.alt].aktion, 0);
        EXPECT_EQ(d->objekt[f.alt].entscheiden, 1);
        EXPECT_EQ(d->objekt[OBJ_SCHIRI].entscheiden, 1);
        EXPECT_EQ(d->angriffs_torlinie, d->tor_x[f.neu / SPIELFELD_SEITE]);
        EXPECT_EQ(d->abwehrlinie_x, f.neu / SPIELFELD_SEITE != f.alt / SPIELFELD_SEITE ? 5400.0f : 100.0f);
        if (f.gut && f.angezeigt) { EXPECT_EQ(d->stimmung_anlass[0], 3); }
    }
    // The mood stops at 100.
    d->stimmung[0] = 99;
    d->angezeigt = d->pass_unterwegs = d->langer_ball = 1;
    Spielfeld_Ball_Annehmen(d, 9);
    EXPECT_EQ(d->stimmung[0], 100);
}

TEST_F(Platz, TakingTheBallAgainOrLosingItChangesNoHolder)
{
    // He already holds it: the ball only gets a minimum rolling speed.
    d->ballhalter = d->letzter_ballhalter = 5;
    d->passgeber = 3;
    d->stimmung[0] = 50;
    d->angezeigt = 1;
    EXPECT_EQ(Spielfeld_Ball_Annehmen(d, 5), 0);
    const Anweisung& b = d->objekt[OBJ_BALL].anweisungen[0];
    EXPECT_EQ(b.tempo, 20.0f);
    EXPECT_EQ(d->objekt[OBJ_BALL].vx, 20.0f);
    EXPECT_EQ(d->passgeber, 3);
    EXPECT_EQ(d->stimmung[0], 50);
    EXPECT_EQ(d->statistik[5][5], 0);

    // The ball went into touch: nobody takes it, the state is closed.
    d->ball_zustand = 4;
    d->tor_reaktion = 3;
    d->wechsel_stand[1] = 2;
    EXPECT_EQ(Spielfeld_Ball_Annehmen(d, 8), 0);
    EXPECT_EQ(d->ballhalter, 5);
    EXPECT_EQ(d->ball_zustand, 5);
    EXPECT_EQ(d->tor_reaktion, 0);
    EXPECT_EQ(d->wechsel_stand[1], 0);

    // Loose in open play: the chasers are chosen at once.
    d->ball_zustand = 0;
    d->objekt[OBJ_BALL].vx = d->objekt[OBJ_BALL].vy = 0.0f;
    d->ballholer_ziel = 9;
    EXPECT_EQ(Spielfeld_Ball_Annehmen(d, -1), 1);
    EXPECT_EQ(d->ballhalter, -1);
    EXPECT_EQ(d->letzter_ballhalter, 5);
    int jaeger = 0;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) jaeger += d->objekt[i].am_ball;
    EXPECT_EQ(jaeger, 2);
}

TEST_F(Platz, TheNewHolderStopsHisSlideAndAKeeperLetsGo)
{
    // A slide of two phases plays back; the keeper of the other side drops his catch.
    Anweisung& g = d->objekt[22].anweisungen[0];
    g.animation = ANIM_GRAETSCHE;
    g.anim_phase = 2;
    g.phasenschritt = 1;
    d->objekt[22].vx = 300.0f;
    Anweisung& t = d->objekt[0].anweisungen[0];
    t.animation = ANIM_TW_FANGEN_STEHEND;
    t.merker = 1;
    d->objekt[0].anweisungen[1].animation = ANIM_STEHEN;
    d->objekt[0].torwart = 1;
    d->ball_traeger = 0;
    d->objekt[OBJ_BALL].z = 250.0f;
    d->torchance = 1;
    d->standard_zaehler[0] = 2;
    d->standard_zaehler[1] = 1;
    d->minute_halten = 1;
    d->elfmeterschiessen = 1;
    EXPECT_EQ(Spielfeld_Ball_Annehmen(d, 22), 1);
    EXPECT_EQ(d->objekt[22].vx, 0.0f);
    EXPECT_EQ(g.halten, 1);
    EXPECT_EQ(g.phasenschritt, -1);
    EXPECT_EQ(d->objekt[0].ohne_ball_link, 1);
    EXPECT_EQ(d->objekt[0].anweisungen[1].animation, -1);
    EXPECT_EQ(d->ball_traeger, -1);
    EXPECT_EQ(d->hoher_ball, 1);
    EXPECT_EQ(d->torchance, 0);
    EXPECT_EQ(d->standard_zaehler[0], 1);
    EXPECT_EQ(d->standard_zaehler[1], 0);
    // The touch ends a shoot-out kick.
    EXPECT_EQ(d->minute_halten, 0);
    EXPECT_EQ(d->elfmeterschiessen, 2);
}

// The grid counts each entry into a cell, up to three; standing still counts nothing.
// Half a turn maps cell c to 99 - c. The bytes beside the grid stay as they were.
TEST_F(Platz, ThePresenceGridCountsEntriesAndTurnsWithTheEnds)
{
    Spielfeld_Spieler& e = d->spieler[3];
    std::memset(e.spielwerte, 0, sizeof e.spielwerte);
    std::memset(e.sonder, 0x5A, sizeof e.sonder);
    const auto zaehler = [&e](int zelle) { return (e.spielwerte[zelle / 4] >> (2 * (zelle % 4))) & 3; };
    // (100, 100) is cell 0; (1200, 100) cell 1; (10799, 6805) cell 99; off the pitch the edge.
    const int wege[][2] = {{100, 100}, {200, 300}, {1200, 100}, {100, 100}, {1200, 100}, {100, 100},
                           {1200, 100}, {100, 100}, {10799, 6805}, {100, -820}, {-50, 7000}};
    for (const auto& p : wege) Spielfeld_Aufenthalt_Zaehlen(d, 3, p[0], p[1]);
    EXPECT_EQ(zaehler(0), 3); // entered five times, capped
    EXPECT_EQ(zaehler(1), 3);
    EXPECT_EQ(zaehler(99), 1);
    EXPECT_EQ(zaehler(90), 1); // (-50, 7000): column 0, row 9
    EXPECT_EQ(e.aufenthalt_zelle[0], 0);
    EXPECT_EQ(e.aufenthalt_zelle[1], 9);
    int summe = 0;
    for (int c = 0; c < 100; ++c) summe += zaehler(c);
    EXPECT_EQ(summe, 8);

    Spielfeld_Aufenthalt_Drehen(d);
    EXPECT_EQ(zaehler(99), 3);
    EXPECT_EQ(zaehler(98), 3);
    EXPECT_EQ(zaehler(0), 1);
    EXPECT_EQ(zaehler(9), 1);
    for (uint8_t b : e.sonder) EXPECT_EQ(b, 0x5A);

    // The dispatch counts where the player is.
    std::memset(e.spielwerte, 0, sizeof e.spielwerte);
    e.aufenthalt_zelle[0] = e.aufenthalt_zelle[1] = 0xFF;
    stellen(3, 5500.0f, 3500.0f);
    verhalten(3);
    EXPECT_EQ(zaehler(55), 1);

    // Turned round, every cell of every player holds the count of the cell opposite: grids
    // full of counts, and grids with a single count anywhere among empty ones.
    const auto gedreht = [this](const char* fall) {
        std::vector<std::vector<int>> vorher;
        for (const Spielfeld_Spieler& s : d->spieler) {
            std::vector<int> zellen;
            for (int c = 0; c < 100; ++c) zellen.push_back((s.spielwerte[c / 4] >> (2 * (c % 4))) & 3);
            vorher.push_back(zellen);
        }
        Spielfeld_Aufenthalt_Drehen(d);
        for (size_t k = 0; k < vorher.size(); ++k)
            for (int c = 0; c < 100; ++c)
                ASSERT_EQ((d->spieler[k].spielwerte[(99 - c) / 4] >> (2 * ((99 - c) % 4))) & 3, vorher[k][c])
                    << fall << ": player " << k << " cell " << c;
    };
    unsigned zufall = 4711;
    for (Spielfeld_Spieler& s : d->spieler)
        for (uint8_t& b : s.spielwerte) {
            zufall = zufall * 1103515245u + 12345u;
            b = static_cast<uint8_t>(zufall >> 16);
        }
    gedreht("full");
    constexpr int BYTES = sizeof e.spielwerte;
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
        uint8_t* g = d->spieler[k].spielwerte;
        std::memset(g, 0, BYTES);
        // Player 0 keeps an empty grid; the others one count, in each byte and each place of it.
        if (k > 0) g[(k - 1) % BYTES] = static_cast<uint8_t>(1 << (2 * ((k - 1) % 4)));
    }
    d->spieler[SPIELFELD_SPIELER - 1].spielwerte[BYTES - 1] = 0xC0; // the last cell
    gedreht("single");
    for (int b = 0; b < BYTES; ++b) EXPECT_EQ(d->spieler[0].spielwerte[b], 0) << b;
}

// ------------------------------------------------------------------ on a live match

struct Unterbrechung : Live_Spiel {
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Live_Spiel::SetUp());
        wechsel_leeren(d);
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) d->objekt[i].aktion = 0;
        d->ballhalter = -1;
    }
    int bank(int seite) const { return bankspieler(d, seite); }
    int mit_nummer(int nummer) const
    {
        for (int k = 0; k < SPIELFELD_SPIELER; ++k)
            if (d->spieler[k].spieler == nummer) return k;
        return -1;
    }
};

// A free kick is given: the queued pair is carried out as the interruption starts, the
// taker is chosen from the side awarded it, and the pass runs once per interruption. An
// injury stop carries nothing out, and a stale pair is dropped.
TEST_F(Unterbrechung, SubstitutionsAreCarriedOutWhenAnInterruptionStarts)
{
    const int ein = bank(1), aus = 20;
    ASSERT_GE(ein, 0);
    d->einwechseln[7] = d->befehl_neu.einwechseln[7] = static_cast<int8_t>(ein);
    d->auswechseln[7] = d->befehl_neu.auswechseln[7] = static_cast<int8_t>(aus);
    d->wechsel_laeuft = 0;
    Spielfeld_Freistoss(d, 5000.0f, 3000.0f, 0);
    ASSERT_EQ(d->phase, PHASE_FREISTOSS);
    ASSERT_EQ(d->ballholer_frei, 0);

    // Injury stop: nothing is carried out, and the pass still runs only once.
    d->phase = PHASE_VERLETZUNG;
    Spielfeld_Standard_Start(d);
    EXPECT_EQ(d->wechsel_zahl[1], 0);
    EXPECT_EQ(d->ballholer_frei, 1);
    EXPECT_EQ(Spielfeld_Standard_Start(d), 0);

    d->phase = PHASE_FREISTOSS;
    d->ballholer_frei = 0;
    const int ergebnis = Spielfeld_Standard_Start(d);
    EXPECT_EQ(d->wechsel_zahl[1], 1);
    EXPECT_EQ(d->spieler[ein].status, SF_STATUS_FELD);
    EXPECT_EQ(d->objekt[ein].aktion, AKTION_EINLAUFEN);
    EXPECT_EQ(d->objekt[aus].aktion, AKTION_AUSLAUFEN);
    EXPECT_EQ(d->wechsel_laeuft, 2);
    EXPECT_EQ(d->ballholer_frei, 1);
    // Players stand beyond the centre circle: the frame's object pass is held once.
    EXPECT_EQ(ergebnis, 2);
    // Side 0 was awarded the kick and its taker has set off to his place; side 1 has no
    // task but the walkers and its wall, whose members are on their way to it.
    ASSERT_GE(d->ballhalter, 0);
    EXPECT_LT(d->ballhalter, SPIELFELD_SEITE);
    EXPECT_EQ(d->objekt[d->ballhalter].aktion, AKTION_FREISTOSS_WARTEN);
    for (int k = SPIELFELD_SEITE; k < SPIELFELD_SPIELER; ++k) {
        const int a = d->objekt[k].aktion;
        if (k != ein && k != aus) { EXPECT_TRUE(a == AKTION_KEINE || a == AKTION_MAUER_STEHT) << k << " " << a; }
    }

    // The pair is gone; a stale one (the substitute already on, the other on the bench)
    // is dropped at the next interruption.
    EXPECT_EQ(d->einwechseln[7], -1);
    int sitzt = -1;
    for (int k = SPIELFELD_SEITE; k < SPIELFELD_SPIELER; ++k)
        if (d->spieler[k].status == SF_STATUS_BANK) sitzt = k;
    ASSERT_GE(sitzt, 0);
    d->einwechseln[8] = static_cast<int8_t>(ein);
    d->auswechseln[8] = static_cast<int8_t>(sitzt);
    Spielfeld_Freistoss(d, 5000.0f, 3000.0f, 1);
    Spielfeld_Standard_Start(d);
    EXPECT_EQ(d->wechsel_zahl[1], 1);
    EXPECT_EQ(d->einwechseln[8], -1);
    EXPECT_EQ(d->auswechseln[8], -1);
    EXPECT_EQ(d->spieler[sitzt].status, SF_STATUS_BANK);
}

// Through the frame step: a throw-in is set up, the frame's start pass runs, the
// substitutes are sent walking and the match waits for them.
TEST_F(Unterbrechung, TheFrameStepStartsTheInterruption)
{
    const int ein = bank(0), aus = 6;
    d->einwechseln[0] = d->befehl_neu.einwechseln[0] = static_cast<int8_t>(ein);
    d->auswechseln[0] = d->befehl_neu.auswechseln[0] = static_cast<int8_t>(aus);
    d->wechsel_laeuft = 0;
    d->phase = PHASE_EINWURF;
    d->ballbesitz = 1;
    d->ballholer_frei = 0;
    SetAnim(d, OBJ_BALL, 3000.0f, 0.0f, 0.0f);
    for (int f = 0; f < 3; ++f) Spielfeld_Frame(d, 0, nullptr, 1000);
    EXPECT_EQ(d->wechsel_zahl[0], 1);
    EXPECT_EQ(d->objekt[ein].aktion, AKTION_EINLAUFEN);
    EXPECT_EQ(d->ballholer_frei, 1);
    ASSERT_GE(d->ballhalter, 0);
    EXPECT_LT(d->ballhalter, SPIELFELD_SEITE);
    // The thrower is on his way to the touch line.
    EXPECT_EQ(d->objekt[d->ballhalter].aktion, AKTION_EINWURF_WARTEN);
}

// The shoot-out kick: the kicking side attacks the goal at x = 0, the taker named by
// the match day is chosen, and the kick is over after fifteen touches or countdowns.
TEST_F(Unterbrechung, AShootOutKickIsSetUpForTheNamedTaker)
{
    for (int seite = 0; seite < 2; ++seite) {
        SCOPED_TRACE(seite);
        const int schuetze = seite * SPIELFELD_SEITE + 9;
        const int nummer = d->spieler[schuetze].spieler;
        ASSERT_GE(nummer, 0);
        d->minute_halten = 0;
        EXPECT_EQ(Spielfeld_Elferschiessen_Schuss(handle, seite, nummer), 1);
        EXPECT_EQ(d->phase, PHASE_ELFERSCHIESSEN);
        EXPECT_EQ(d->seiten_getauscht, 1 - seite);
        EXPECT_EQ(d->tor_x[seite], 0);
        EXPECT_EQ(d->objekt[OBJ_BALL].x, 1100.0f);
        EXPECT_EQ(d->objekt[OBJ_BALL].y, 3403.0f);
        EXPECT_EQ(d->ballbesitz, 1 - seite);
        EXPECT_EQ(d->elfmeterschiessen, 1);
        EXPECT_EQ(d->minute_halten, 15);
        EXPECT_EQ(d->wechsel_laeuft, -1);
        EXPECT_EQ(d->torwart_standard, 2);
        EXPECT_EQ(Spielfeld_Kein_Elfmeterschuss(handle), 0);

        Spielfeld_Standard_Start(d);
        EXPECT_EQ(d->ballhalter, schuetze);
        EXPECT_EQ(mit_nummer(nummer), schuetze);
        // He has set off to his run-up.
        EXPECT_EQ(d->objekt[schuetze].aktion, AKTION_ELFMETER_WARTEN);
        EXPECT_EQ(d->ballholer[0], -1);

        // Fourteen touches leave the kick running; the fifteenth ends it.
        for (int i = 0; i < 14; ++i) Spielfeld_Ball_Annehmen(d, i % 2 ? 1 : 2);
        EXPECT_EQ(Spielfeld_Kein_Elfmeterschuss(handle), 0);
        Spielfeld_Ball_Annehmen(d, 3);
        EXPECT_EQ(d->elfmeterschiessen, 2);
        EXPECT_EQ(Spielfeld_Kein_Elfmeterschuss(handle), 1);
    }
    EXPECT_EQ(Spielfeld_Kein_Elfmeterschuss(handle + 999), 1);
    EXPECT_EQ(Spielfeld_Elferschiessen_Schuss(handle + 999, 0, 1), 0);
    Spielfeld_Beenden();
    EXPECT_EQ(Spielfeld_Kein_Elfmeterschuss(handle), 1);
    EXPECT_EQ(Spielfeld_Elferschiessen_Schuss(handle, 0, 1), 0);
    Spielfeld_Init();
}

} // namespace
