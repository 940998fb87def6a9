// The training session window: opening and closing without a training changes nothing;
// the start books the fee once and the money spent grows by exactly that amount; the
// auto-stop ends the session at the goal and the progress takes the points; a learned
// attribute takes an active place; the star gives a half star; a refused booking
// leaves the session waiting.
#include "screen_welt.h"

#include "club/attribut.h"
#include "club/bank.h"
#include "club/global.h"
#include "menu/meldung.h"
#include "screens/spieler_training2.h"
#include "screens/spieler_training2_test.h"
#include "screens/training_sitzung.h"

using namespace screen_test;

namespace {

constexpr int KOSTEN = 10000;

struct Training2 : Screen_Welt {
    int p = 0;
    Training_Sitzung_Struct& s = Training_Sitzung;

    void SetUp() override
    {
        Screen_Welt::SetUp();
        p = spieler(1, 2);
        Global_Parameter.training_absturz = 0;
        Global_Parameter.training_extra_bonus = 0;
        Global_Parameter.trainings_einheiten_pro_runde = 3;
        Bank_Init();
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, 1000000, 0), 1);
        Spieler_Wert(SP_MAX_STAERKE, p, 12000, WRITE);
        Spieler_Wert(SP_HALBSTERN_STAERKE, p, 6, WRITE);
        zufallstabelle(7);  // the goal: 20 + 7
    }
    void TearDown() override
    {
        Spieler_Training2_Screen_Schliessen();
        Bank_DeInit();
        Global_Tabellen_Leeren();
        Screen_Welt::TearDown();
    }
    static int stand() { return Bank_Get_Kontostand(1, 0, -1); }
    static void knopf(int n)
    {
        Screen_Icon* i = icon(n);
        ASSERT_NE(i, nullptr) << n;
        ASSERT_FALSE(i->status & ICON_VERSTECKT) << n;
        klick(i->x + 20, i->y + i->hoehe / 2);
    }
    // Frames until the session reaches the state.
    bool bis(int zustand, int frames = 400)
    {
        for (int i = 0; i < frames && s.zustand != zustand; ++i) frame(20);
        return s.zustand == zustand;
    }
};

TEST_F(Training2, OpeningAndClosingWithoutATrainingChangesNothing)
{
    setze(p, 4, 1);            // begun without points
    setze(p, 5, T + 1);        // active
    Spieler_Training2_Screen_Oeffnen(p, 4);
    frame();
    ASSERT_TRUE(offen(TRAINING2_PANEL));
    EXPECT_EQ(s.startwert, 0);
    EXPECT_TRUE(offen(TRAINING2_SCHLIESSEN));
    knopf(TRAINING2_SCHLIESSEN);
    EXPECT_FALSE(offen(TRAINING2_PANEL));
    EXPECT_EQ(zustand(p, 4), 1) << "the cancel writes nothing back";
    EXPECT_EQ(stand(), 1000000);
    EXPECT_EQ(Spieler_Wert(SP_TRAININGSGELD, p, 0, READ), 0);
    EXPECT_EQ(Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, READ), 0);
    // A right click cancels too, while nothing is booked.
    Spieler_Training2_Screen_Oeffnen(p, 5);
    frame();
    klick(400, 300, 2);
    EXPECT_FALSE(offen(TRAINING2_PANEL));
    EXPECT_EQ(zustand(p, 5), T + 1);
}

TEST_F(Training2, AutoStopSessionBooksOnceAndTheProgressTakesThePoints)
{
    setze(p, 4, 50);
    Spieler_Wert(SP_TRAININGSGELD, p, 30000, WRITE);
    Spieler_Training2_Screen_Oeffnen(p, 4);
    frame();
    ASSERT_EQ(s.ziel, 27);
    knopf(TRAINING2_AUTO_STOPP);
    EXPECT_EQ(Manager_Icon_Button_Lesen(1, TRAINING2_AUTO_STOPP), 1);
    // The toggle answers a pointer that rested on it a while.
    Screen_Icon* a = icon(TRAINING2_AUTO_STOPP);
    bewegen(a->x + 60, a->y + 10);
    for (int i = 0; i < 8; ++i) frame();
    druecken(1, a->x + 60, a->y + 10);
    frame();
    loslassen(1, a->x + 60, a->y + 10);
    frame();
    EXPECT_EQ(Manager_Icon_Button_Lesen(1, TRAINING2_AUTO_STOPP), 0);
    knopf(TRAINING2_AUTO_STOPP);
    ASSERT_EQ(Manager_Icon_Button_Lesen(1, TRAINING2_AUTO_STOPP), 1);

    knopf(TRAINING2_START);
    EXPECT_EQ(stand(), 1000000 - KOSTEN);
    EXPECT_EQ(Spieler_Training2_Gebucht(), KOSTEN);
    EXPECT_TRUE(icon(TRAINING2_SCHLIESSEN)->status & ICON_VERSTECKT);
    ASSERT_TRUE(bis(SITZUNG_ENDE));
    EXPECT_EQ(s.ergebnis, -1);
    EXPECT_GE(s.punkte, 27);
    const int punkte = s.punkte;
    frame();
    ASSERT_FALSE(icon(TRAINING2_WEITER)->status & ICON_VERSTECKT);
    knopf(TRAINING2_WEITER);
    EXPECT_FALSE(offen(TRAINING2_PANEL));
    EXPECT_EQ(zustand(p, 4), 50 + punkte);
    EXPECT_EQ(Spieler_Wert(SP_TRAININGSGELD, p, 0, READ), 30000 + KOSTEN) << "grows by the amount booked";
    EXPECT_EQ(Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, READ), 1);
    EXPECT_EQ(stand(), 1000000 - KOSTEN) << "booked once";
}

TEST_F(Training2, AStoppedSessionAtTheThresholdLearnsAndTakesAnActivePlace)
{
    // Active: 2, 9 and 30; the new attribute 12 takes the place of a lower one.
    setze(p, 2, T + 1);
    setze(p, 9, T + 1);
    setze(p, 30, T + 1);
    setze(p, 12, T - 10);
    Spieler_Training2_Screen_Oeffnen(p, 12);
    frame();
    knopf(TRAINING2_START);
    ASSERT_TRUE(bis(SITZUNG_ENDE));
    EXPECT_EQ(s.startwert + s.punkte, T);
    frame();
    EXPECT_TRUE(offen(TRAINING2_FILM_PANEL)) << "the learned attribute's window";
    knopf(TRAINING2_FILM_SCHLIESSEN);
    EXPECT_FALSE(offen(TRAINING2_FILM_PANEL));
    knopf(TRAINING2_WEITER);
    EXPECT_TRUE(Attribute_Attribut_Aktief(p, 12));
    EXPECT_TRUE(Attribute_Attribut_Aktief(p, 30)) << "a higher one keeps its place";
    EXPECT_NE(Attribute_Attribut_Aktief(p, 2), Attribute_Attribut_Aktief(p, 9)) << "one lower one gives way";
    EXPECT_TRUE(zustand(p, 2) == T || zustand(p, 9) == T) << "learned, no longer active";
}

TEST_F(Training2, TheStarGivesAHalfStarAndARefusedBookingKeepsTheSessionWaiting)
{
    setze(p, ATTRIBUT_STERN, T - 5);
    for (int& f : Global_Parameter.faktor_training_stern) f = 20;
    Spieler_Training2_Screen_Oeffnen(p, ATTRIBUT_STERN);
    frame();
    const int kosten = Global_Get_Attribut_Trainingskosten(ATTRIBUT_STERN, p);
    ASSERT_GT(kosten, 0);
    knopf(TRAINING2_START);
    EXPECT_EQ(Spieler_Training2_Gebucht(), kosten);
    ASSERT_TRUE(bis(SITZUNG_ENDE));
    frame();
    ASSERT_TRUE(offen(TRAINING2_FILM_PANEL));
    knopf(TRAINING2_FILM_SCHLIESSEN);
    knopf(TRAINING2_WEITER);
    EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ), 7);
    EXPECT_EQ(zustand(p, ATTRIBUT_STERN), 0) << "the star starts afresh";
    EXPECT_EQ(Spieler_Wert(SP_TRAININGSGELD, p, 0, READ), kosten);

    // An account that cannot pay: nothing booked, the session waits and can be closed.
    Bank_Ueberweisung(1, -1, static_cast<float>(stand() + 2000000), 27, 1, -1);
    const int vorher = stand();
    setze(p, 4, 40);
    Spieler_Training2_Screen_Oeffnen(p, 4);
    frame();
    knopf(TRAINING2_START);
    EXPECT_EQ(s.zustand, SITZUNG_WARTET);
    EXPECT_EQ(stand(), vorher);
    ASSERT_TRUE(offen(712)) << "the bank says why";
    Menue_Meldung_Klick(icon(713), MENUE_EVENT_KLICK);
    frame();
    knopf(TRAINING2_SCHLIESSEN);
    EXPECT_FALSE(offen(TRAINING2_PANEL));
    EXPECT_EQ(zustand(p, 4), 40);
}

} // namespace
