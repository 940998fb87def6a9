// The training session's mechanics on a fake clock and fixed random tables: the goal and
// the phase plan, the run-up, the phases up to the plan's end, crashes, the setback's
// bands with their effects, the bonus that pays once, and the threshold that cuts the
// points.
#include "screen_welt.h"

#include "club/global.h"
#include "club/teamspieler.h"
#include "club/teamspieler_test.h"
#include "gfx/anim.h"
#include "menu/texte.h"
#include "platform/util.h"
#include "screens/training_sitzung.h"
#include "platform/sortmisch_test.h"

#include <algorithm>
#include <vector>

using namespace screen_test;

namespace {

// Tests drive the session for one player, slot 3 of club 1, without opening its screen. `s` is a
// reference to the global session record, so a test can force a state or bar height and read the
// outcome from the same place. A test fixes the random table first, because opening the session
// already draws the goal and the phase plan; then it opens the session, sets a state, and lets
// `frames` move the fake clock. SetUp switches crashes and bonus symbols off, so they appear only
// where a test asks for them.
struct Sitzung : Screen_Welt {
    static constexpr int ATTRIBUT = 5;
    int p = 0;
    Training_Sitzung_Struct& s = Training_Sitzung;

    void SetUp() override
    {
        Screen_Welt::SetUp();
        p = spieler(1, 3);
        Global_Parameter_Struct& g = Global_Parameter;
        g.training_punkte_schnell = 12;
        g.training_punkte_langzam = 4;
        g.training_punkte_max_zeit_schnelle_fase = 3;
        g.training_absturz = 0;      // off unless a test switches it on
        g.training_extra_bonus = 0;  // off
        for (auto& zeile : g.training_absturz_procent)
            for (int i = 0; i < 7; ++i) zeile[i] = 200;  // no band holds a roll
        // The row used after the sixth phase is a table of its own, so it has to be neutralised
        // separately from the rows above.
        for (int i = 0; i < 7; ++i) g.training_absturz_procent_6[i] = 200;
        // Morale, exhaustion and half stars start high or low enough for a setback to change them:
        // morale 4 can fall, exhaustion 2 can rise.
        Spieler_Struktur_Array[p].rest_einsaetze = 40;
        Spieler_Struktur_Array[p].form = 50;
        Spieler_Struktur_Array[p].einsatzserie = 2;
        Spieler_Struktur_Array[p].moral = 4;
        Spieler_Wert(SP_MAX_STAERKE, p, 12000, WRITE);
        Spieler_Wert(SP_HALBSTERN_STAERKE, p, 6, WRITE);
    }
    void TearDown() override
    {
        // The session's films go before the base class tears down the world, the reverse of the
        // order in SetUp.
        Training_Sitzung_Filme_Freigeben();
        Global_Tabellen_Leeren();
        Screen_Welt::TearDown();
    }
    // Frames as the screen runs them: the rules, then the step; the clock moves by ms.
    void frames(int n, uint32_t ms = 60, bool auto_stop = false)
    {
        // The clock moves first, so the step sees the full ms as elapsed; the default 60 passes
        // the 50 ms pacing and makes each frame count. The rules run before the step, so they
        // judge the points of the frame before.
        for (int i = 0; i < n; ++i) {
            jetzt += ms;
            Training_Sitzung_Regeln(auto_stop);
            Training_Sitzung_Weiter();
        }
    }
    // Sets the state directly; a session must be open, since opening puts the state back to
    // waiting.
    void starten() { s.zustand = SITZUNG_ANLAUF; }
};

TEST_F(Sitzung, GoalAndPhasePlanFollowThePlayerAndTheRules)
{
    // Every draw 7: the goal is 20 - 0 + 1 + 8 + 7; the plan has 2 + 7 % 5 = 4 phases.
    zufallstabelle(7);
    Training_Sitzung_Oeffnen(p, ATTRIBUT, 0);
    EXPECT_EQ(s.ziel, 36);
    EXPECT_EQ(s.zustand, SITZUNG_WARTET);
    EXPECT_EQ(s.ergebnis, -1);
    EXPECT_EQ(Training_Phasenplan.anzahl, 4);
    EXPECT_EQ(Training_Phasenplan.phase[0].schwelle, SITZUNG_ERSTE_SCHWELLE);
    // With equal draws the later thresholds coincide at 62, so a plan's thresholds may repeat; the
    // loop further down therefore asks for not falling rather than rising.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(Training_Phasenplan.phase[i].schwelle, 62) << i;
    for (int i = 4; i < SITZUNG_PHASEN; ++i) EXPECT_EQ(Training_Phasenplan.phase[i].schwelle, -1) << i;
    EXPECT_EQ(Training_Phasenplan.ende, -1);

    // Over many plans from the game's own table: 2..6 phases, the first at 52, ascending,
    // durations within 1 s and the parameter's seconds.
    SortMisch_Neu_Fuellen();
    for (int k = 0; k < 200; ++k) {
        Training_Sitzung_Phasen_Planen();
        const Training_Phasenplan_Struct& plan = Training_Phasenplan;
        ASSERT_GE(plan.anzahl, 2);
        ASSERT_LE(plan.anzahl, SITZUNG_PHASEN);
        EXPECT_EQ(plan.phase[0].schwelle, SITZUNG_ERSTE_SCHWELLE);
        for (int i = 1; i < plan.anzahl; ++i) {
            EXPECT_GE(plan.phase[i].schwelle, plan.phase[i - 1].schwelle);
            EXPECT_LE(plan.phase[i].schwelle, 212);
        }
        for (int i = 0; i < plan.anzahl; ++i) {
            EXPECT_GE(plan.phase[i].dauer, 1000);
            // The upper limit is the 3 seconds SetUp gives for the fast phase, in milliseconds.
            EXPECT_LE(plan.phase[i].dauer, 3000);
        }
        for (int i = plan.anzahl; i < SITZUNG_PHASEN; ++i) EXPECT_EQ(plan.phase[i].schwelle, -1);
    }
}

TEST_F(Sitzung, TheRunUpIsPacedAndWithAutoStopEndsSafelyAtTheGoal)
{
    zufallstabelle(7);
    Training_Sitzung_Oeffnen(p, ATTRIBUT, 0);
    ASSERT_EQ(s.ziel, 36);
    starten();
    frames(1);
    EXPECT_EQ(s.punkte, 20);
    // Steps within 50 ms of the last do nothing.
    frames(3, 15);
    EXPECT_EQ(s.punkte, 20);
    frames(1, 10);
    EXPECT_EQ(s.punkte, 40) << "more than 50 ms since the last step";
    // The 40 points are already past the goal of 36, yet without auto-stop the run-up goes on.
    EXPECT_EQ(s.zustand, SITZUNG_ANLAUF);
    EXPECT_LE(s.balken, SITZUNG_ANLAUF_MAX);
    // The rules see 40 >= 36 and end the session before the step can add points, so the score
    // stays at 40 here and through the twenty frames below.
    frames(1, 60, true);
    EXPECT_EQ(s.zustand, SITZUNG_ENDE) << "auto-stop ends the session at the goal";
    EXPECT_EQ(s.ergebnis, -1) << "no setback";
    EXPECT_EQ(s.balken, SITZUNG_ANLAUF_MAX);
    frames(20, 60, true);
    EXPECT_EQ(s.punkte, 40);
}

TEST_F(Sitzung, PhasesRunUpToThePlansEndThenTheBarClimbsSlowlyToTheTop)
{
    SortMisch_Neu_Fuellen();
    Training_Sitzung_Oeffnen(p, ATTRIBUT, 0);
    // A plan of all six phases, each one second.
    Training_Phasenplan.anzahl = SITZUNG_PHASEN;
    const int schwellen[SITZUNG_PHASEN] = {52, 70, 90, 110, 130, 150};
    for (int i = 0; i < SITZUNG_PHASEN; ++i) Training_Phasenplan.phase[i] = {schwellen[i], 1000};
    // Reaching the attribute's points would end the session normally, and the loop below waits for
    // a setback.
    Attribut_Definition[ATTRIBUT].noetige_punkte = 30000;  // never learned here
    // The last row decides the setback at the top: all points lost.
    int* letzte = Global_Parameter.training_absturz_procent_6;
    // The first two edges enclose the band that takes the points, so [0, 101) catches every roll
    // from 0 to 100. Crashes stay off, which leaves the top of the bar as the only cause of the
    // setback.
    letzte[0] = 0;
    letzte[1] = 101;
    starten();
    std::vector<int> gesehen;
    int max_phase = 0;
    // The limit of 5000 frames only keeps a session that never reaches the top from hanging the
    // test.
    for (int i = 0; i < 5000 && s.zustand != SITZUNG_RUECKSCHLAG; ++i) {
        frames(1);
        // Notes a state only when it changes, so a fast phase of many frames counts once and the
        // tally below gives the number of phases entered. Running one frame at a time keeps short
        // states from being missed.
        if (gesehen.empty() || gesehen.back() != s.zustand) gesehen.push_back(s.zustand);
        max_phase = std::max(max_phase, s.phase);
        ASSERT_GE(s.balken, 0);
    }
    ASSERT_EQ(s.zustand, SITZUNG_RUECKSCHLAG) << "the bar reached the top";
    EXPECT_EQ(max_phase, SITZUNG_PHASEN) << "six fast phases, none beyond the plan";
    EXPECT_EQ(s.phase, SITZUNG_PHASEN);
    EXPECT_EQ(s.ergebnis, ERGEBNIS_PUNKTE_WEG) << "after the sixth phase the last row of the table";
    EXPECT_EQ(s.schnelle_phase, 0);
    int schnell = 0;
    for (int z : gesehen) schnell += z == SITZUNG_SCHNELL;
    EXPECT_EQ(schnell, SITZUNG_PHASEN);
    // Run-up, pause, slow climb, then into the first fast phase.
    ASSERT_GE(gesehen.size(), 5u);
    EXPECT_EQ(gesehen[0], SITZUNG_ANLAUF);
    EXPECT_EQ(gesehen[1], SITZUNG_PAUSE);
    EXPECT_EQ(gesehen[2], SITZUNG_LANGSAM);
    EXPECT_EQ(gesehen[3], SITZUNG_HOCH);
    EXPECT_EQ(gesehen[4], SITZUNG_SCHNELL);
}

TEST_F(Sitzung, CrashesHappenOnlyInFastPhasesAndAZeroParameterSwitchesThemOff)
{
    zufallstabelle(0);  // every draw its lowest value: every crash check hits
    Training_Sitzung_Oeffnen(p, ATTRIBUT, 0);
    s.zustand = SITZUNG_LANGSAM;
    s.balken = 40;
    Global_Parameter.training_absturz = 15;
    frames(1);
    EXPECT_EQ(s.zustand, SITZUNG_LANGSAM) << "the slow climb never crashes";
    // The fast phase is forced rather than reached, so its flag and stopwatch 4 are set by hand as
    // well.
    s.zustand = SITZUNG_SCHNELL;
    s.schnelle_phase = 1;
    Util_Stopwatch_Start(4);
    frames(1);
    EXPECT_EQ(s.zustand, SITZUNG_RUECKSCHLAG);
    // The roll is 0 and SetUp put each edge at 200, so the crash happens but costs the player
    // nothing.
    EXPECT_EQ(s.ergebnis, ERGEBNIS_NICHTS) << "no band of the table holds the roll";
    EXPECT_EQ(s.rueckschlag, 1);

    Training_Sitzung_Oeffnen(p, ATTRIBUT, 0);
    Global_Parameter.training_absturz = 0;
    s.zustand = SITZUNG_HOCH;
    s.balken = 100;
    // The target lies far above what ten frames reach, so the climb cannot change state by itself.
    // The table still draws its lowest value, so only the zero parameter holds the crash back. The
    // bar gains 3 a frame: 100 + 10 x 3 = 130.
    s.balken_ziel = 200;
    frames(10);
    EXPECT_EQ(s.zustand, SITZUNG_HOCH) << "0 means no crashes";
    EXPECT_EQ(s.balken, 130);
}

TEST_F(Sitzung, TheSetbackBandsDecideTheEffect)
{
    const int zeile[7] = {10, 20, 30, 40, 50, 60, 70};
    // Every row gets the same edges, so the result does not depend on which phase's row is read.
    for (auto& z : Global_Parameter.training_absturz_procent) std::copy(zeile, zeile + 7, z);
    struct Fall {
        int wurf;       // every draw of the table
        int moral, ersch, halbsterne;
        // The expected result and the amount taken, counted in morale points, or in halves for
        // exhaustion and stars.
        int ergebnis, abzug;
        int moral_neu, ersch_neu, halbsterne_neu;
    };
    // The bands [10, 20) points, [20, 30) morale, [30, 40) exhaustion, [40, 50) half
    // stars, [50, 60) nothing, [60, 70) injury. 25: morale - (1 + 25 % 3); 35: exhaustion
    // 2 + 35 % 7 + 2 = 4, half 1 -> 2; 45: 45 % 5 = 0 takes two half stars.
    const Fall faelle[] = {
        {15, 4, 2, 6, ERGEBNIS_PUNKTE_WEG, 0, 4, 2, 6},
        {25, 4, 2, 6, ERGEBNIS_MORAL, 2, 2, 2, 6},
        {25, 0, 2, 6, ERGEBNIS_NICHTS, 0, 0, 2, 6},
        {35, 4, 2, 6, ERGEBNIS_ERSCHOEPFUNG, 1, 4, 4, 6},
        {35, 4, 9, 6, ERGEBNIS_NICHTS, 0, 4, 9, 6},
        {45, 4, 2, 6, ERGEBNIS_HALBSTERNE, 2, 4, 2, 4},
        {45, 4, 2, 1, ERGEBNIS_NICHTS, 0, 4, 2, 1},
        {55, 4, 2, 6, ERGEBNIS_NICHTS, 0, 4, 2, 6},
        {5, 4, 2, 6, ERGEBNIS_NICHTS, 0, 4, 2, 6},
        {80, 4, 2, 6, ERGEBNIS_NICHTS, 0, 4, 2, 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wurf);
        zufallstabelle(f.wurf);
        Training_Sitzung_Oeffnen(p, ATTRIBUT, 0);
        // Written anew for each case, since the roll changes the player himself and the case
        // before may have lowered these values.
        Spieler_Struktur_Array[p].moral = static_cast<int8_t>(f.moral);
        Spieler_Struktur_Array[p].einsatzserie = static_cast<int16_t>(f.ersch);
        Spieler_Wert(SP_HALBSTERN_STAERKE, p, f.halbsterne, WRITE);
        EXPECT_EQ(Training_Sitzung_Absturz_Wuerfeln(), f.ergebnis);
        EXPECT_EQ(s.abzug, f.abzug);
        EXPECT_EQ(Spieler_Wert(SP_MORAL, p, 0, READ), f.moral_neu);
        EXPECT_EQ(Spieler_Wert(SP_EINSATZSERIE, p, 0, READ), f.ersch_neu);
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ), f.halbsterne_neu);
        // Counts as a setback even when the roll had no effect.
        EXPECT_EQ(s.rueckschlag, 1);
    }
    // 64: an injury (an even draw, so that the injury's coin toss ends). The injury names
    // come from texts of this test that outlive it.
    static const char* texte[SCREEN_TEXTE_ENTRIES] = {};
    for (int v = 0; v < VERLETZUNG_ANZAHL; ++v) texte[SPIELER_TEXT_VERLETZUNG + v] = "Zerrung";
    // The source is set just for the one call that reads the texts.
    Spieler_Texte_Quelle_Setzen(texte);
    Spieler_Init_Texte();
    Spieler_Texte_Quelle_Setzen(nullptr);
    zufallstabelle(64);
    Training_Sitzung_Oeffnen(p, ATTRIBUT, 0);
    EXPECT_EQ(Training_Sitzung_Absturz_Wuerfeln(), ERGEBNIS_VERLETZUNG);
    EXPECT_TRUE(Spieler_Wert(SP_STATUS, p, 0, READ) & SP_STATUS_VERLETZT);
    EXPECT_GE(Spieler_Wert(SP_VERLETZT_WOCHEN, p, 0, READ), 1);
}

TEST_F(Sitzung, ABonusSymbolPaysOnceAndNoneStartsWhileOneRunsOrWithTheParameterOff)
{
    zufallstabelle(0);
    Training_Sitzung_Oeffnen(p, ATTRIBUT, 0);
    s.zustand = SITZUNG_LANGSAM;
    s.balken = 100;
    EXPECT_FALSE(Training_Sitzung_Bonus_Pruefen()) << "0 means no bonus symbols";
    Global_Parameter.training_extra_bonus = 5;
    s.zustand = SITZUNG_WARTET;
    EXPECT_FALSE(Training_Sitzung_Bonus_Pruefen()) << "none before the start";
    s.zustand = SITZUNG_LANGSAM;
    ASSERT_TRUE(Training_Sitzung_Bonus_Pruefen());
    EXPECT_EQ(Training_Sitzung_Bonus_Symbol[0].y, 300);
    EXPECT_FALSE(Training_Sitzung_Bonus_Pruefen()) << "one symbol at a time";
    const int vorher = s.punkte;
    int auszahlungen = 0;
    // Ends when the symbol is no longer active, or after 200 rounds of 20 ms.
    for (int i = 0; i < 200 && Anim_Ist_Aktiv(Training_Sitzung_Bonus_Symbol, 0); ++i) {
        jetzt += 20;
        const int alt = s.punkte;
        Training_Sitzung_Bonus_Folgen();
        // Counts rounds in which the points moved, so a second payment would show up here as well
        // as in the total.
        if (s.punkte != alt) ++auszahlungen;
        Anim_Zeichnen(Training_Sitzung_Bonus_Symbol, 1);
        Anim_Zeichnen(Training_Sitzung_Bonus_Ergebnis, 1);
    }
    EXPECT_EQ(auszahlungen, 1);
    EXPECT_EQ(s.punkte, vorher + 25) << "Zufall(1, 4) at its lowest: 25 points";
    // States 7 and 9 clear the animations.
    ASSERT_TRUE(Training_Sitzung_Bonus_Pruefen() || Anim_Ist_Aktiv(Training_Sitzung_Bonus_Ergebnis, 0));
    s.zustand = SITZUNG_ENDE;
    Training_Sitzung_Bonus_Pruefen();
    EXPECT_FALSE(Anim_Ist_Aktiv(Training_Sitzung_Bonus_Symbol, 0));
    EXPECT_FALSE(Anim_Ist_Aktiv(Training_Sitzung_Bonus_Ergebnis, 0));
}

TEST_F(Sitzung, PointsStopAtTheThresholdAndTheStopButtonEndsAnyRunningState)
{
    zufallstabelle(7);
    // Starts 30 points short of the threshold, so the first step's 20 points are not yet enough.
    Training_Sitzung_Oeffnen(p, ATTRIBUT, T - 30);
    starten();
    frames(1);
    EXPECT_EQ(s.punkte, 20);
    EXPECT_FALSE(Training_Sitzung_Regeln(false));
    // 45 points would overshoot by 15; the rules cut them to 30, so start value and points
    // together give exactly T.
    s.punkte = 45;
    EXPECT_TRUE(Training_Sitzung_Regeln(false)) << "learned";
    EXPECT_EQ(s.startwert + s.punkte, T);
    EXPECT_EQ(s.zustand, SITZUNG_ENDE);
    // The session has already ended, so the same threshold is not reported a second time.
    EXPECT_FALSE(Training_Sitzung_Regeln(false)) << "once";

    Training_Sitzung_Oeffnen(p, ATTRIBUT, 0);
    Training_Sitzung_Stoppen();
    EXPECT_EQ(s.zustand, SITZUNG_WARTET) << "nothing to stop before the start";
    starten();
    frames(1);
    Training_Sitzung_Stoppen();
    EXPECT_EQ(s.zustand, SITZUNG_ENDE);
    EXPECT_EQ(s.punkte, 20) << "the points gained so far, no setback";
    EXPECT_EQ(s.ergebnis, -1);
}

} // namespace
