// Spreading a competition's dates over the season on an otherwise empty calendar: the
// weekday with its share, the break, two-legged rounds, the room kept for later rounds,
// families sharing their days, and a placement that the calendar refuses ends.
#include "platform/msg_test.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Termine_Test : ::testing::Test {
    std::vector<std::string> protokoll;
    static Termine_Test*& aktuell()
    {
        static Termine_Test* t = nullptr;
        return t;
    }
    void SetUp() override
    {
        aktuell() = this;
        Kalender_Init(nullptr);
        SortMisch_Set_Index(1234, 0);
        Msg_Log_Hook_Setzen([](int, const char* t) { aktuell()->protokoll.push_back(t); });
    }
    void TearDown() override
    {
        Msg_Log_Hook_Setzen(nullptr);
        Kalender_Free();
        aktuell() = nullptr;
    }

    static std::vector<int> tage(int slot)
    {
        std::vector<int> t;
        for (int d = 0; d < KALENDER_SAISONTAGE; ++d)
            if (Kalender_Slot_Am_Tag(d, slot)) t.push_back(d);
        return t;
    }
    // The weekday index (0 Sunday) of a season day of the first season (day 0 a Friday).
    static int wochentag(int d) { return (5 + d) % 7; }
    int zeilen_mit(const std::string& teil) const
    {
        return static_cast<int>(std::count_if(protokoll.begin(), protokoll.end(),
                                              [&](const std::string& z) { return z.find(teil) != std::string::npos; }));
    }
};

constexpr int SAMSTAG = 6, DIENSTAG = 2, MITTWOCH = 3;

} // namespace

TEST_F(Termine_Test, ALeagueTakesItsWeekdayOutsideTheBreakAndGivesTheShareToMidweek)
{
    // 34 dates on Saturdays, 90 % of them on the weekday, weeks 3 to 44, break 24 to 29.
    const int slot = Kalender_Termine_Verteilen(
        34, {.wochentag = SAMSTAG, .quote = 90, .erste_woche = 3, .letzte_woche = 44,
             .besitzer = 7, .pause_von = 24, .pause_bis = 29});
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(Kalender_Get_Daten()->slot_zaehler, 1);
    const std::vector<int> t = tage(slot);
    ASSERT_EQ(t.size(), 34u);
    int samstage = 0, mittwoche = 0;
    for (int d : t) {
        EXPECT_GE(d / 7, 3);
        EXPECT_LT(d / 7, 44);
        EXPECT_FALSE(d / 7 >= 24 && d / 7 <= 29) << d;
        EXPECT_EQ(Kalender_Get_Tag_Besitzer(d), 7);
        samstage += wochentag(d) == SAMSTAG;
        mittwoche += wochentag(d) == MITTWOCH;
    }
    // The weekday has 35 free Saturdays; 10 % of the 34 dates, three, go to the second
    // weekday four days on.
    EXPECT_EQ(samstage, 31);
    EXPECT_EQ(mittwoche, 3);
    EXPECT_EQ(zeilen_mit("Sptge:34 Art:0 Super_Art:7 Mgl:34"), 1);

    // A competition of the same family plays on the family's days; another family keeps
    // off them.
    const int gleich = Kalender_Termine_Verteilen(
        10,
        {.wochentag = SAMSTAG, .erste_woche = 3, .letzte_woche = 44, .besitzer = 7, .pause_von = 24, .pause_bis = 29});
    for (int d : tage(gleich)) EXPECT_TRUE(std::find(t.begin(), t.end(), d) != t.end()) << d;
    const int andere = Kalender_Termine_Verteilen(
        10,
        {.wochentag = SAMSTAG, .erste_woche = 3, .letzte_woche = 44, .besitzer = 8, .pause_von = 24, .pause_bis = 29});
    ASSERT_GE(andere, 0);
    for (int d : tage(andere)) {
        EXPECT_TRUE(std::find(t.begin(), t.end(), d) == t.end()) << d;
        EXPECT_EQ(Kalender_Get_Tag_Besitzer(d), 8);
    }
}

TEST_F(Termine_Test, TwoLegsReturnAfterTwoWeeksAndTheNextTieWaitsThreeWeeks)
{
    const int slot = Kalender_Termine_Verteilen(
        8, {.wochentag = DIENSTAG, .erste_woche = 2, .letzte_woche = 30, .besitzer = 3,
            .pause_von = 14, .pause_bis = 16, .zwei_wochen = 1});
    ASSERT_GE(slot, 0);
    const std::vector<int> t = tage(slot);
    ASSERT_EQ(t.size(), 8u);
    for (size_t k = 0; k < t.size(); k += 2) {
        EXPECT_EQ(t[k + 1] - t[k], 14) << t[k];
        EXPECT_EQ(wochentag(t[k]), DIENSTAG);
        // Neither leg falls into the break.
        EXPECT_FALSE(t[k] / 7 >= 14 && t[k] / 7 <= 16) << t[k];
        EXPECT_FALSE(t[k + 1] / 7 >= 14 && t[k + 1] / 7 <= 16) << t[k + 1];
        if (k > 0) { EXPECT_GE(t[k] - t[k - 2], 28); }
    }
}

TEST_F(Termine_Test, LaterRoundsKeepTheirRoomAndFollowTheRoundBefore)
{
    // A first round of 4 dates whose later rounds need 4 more inside its weeks leaves
    // them room; the next round starts after the first round's last date.
    const int erste = Kalender_Termine_Verteilen(
        4, {.spaeter = 4, .wochentag = MITTWOCH, .erste_woche = 2, .letzte_woche = 12,
            .besitzer = 5, .pause_von = 30, .pause_bis = 31});
    ASSERT_GE(erste, 0);
    const std::vector<int> t1 = tage(erste);
    ASSERT_EQ(t1.size(), 4u);
    const int zweite = Kalender_Termine_Verteilen(
        4, {.vorher_slot = erste, .wochentag = MITTWOCH, .erste_woche = 2, .letzte_woche = 12,
            .besitzer = 5, .pause_von = 30, .pause_bis = 31});
    ASSERT_GE(zweite, 0);
    const std::vector<int> t2 = tage(zweite);
    ASSERT_EQ(t2.size(), 4u);
    EXPECT_GT(t2.front(), t1.back());
    for (int d : t2) EXPECT_LT(d / 7, 12);
}

TEST_F(Termine_Test, DatesThatDoNotFitGiveNoSlotAndTakeNoSlotNumber)
{
    // Saturdays of weeks 3 to 10 only.
    constexpr Termin_Optionen KURZE_SAISON{.wochentag = SAMSTAG,
                                           .quote = 90,
                                           .erste_woche = 3,
                                           .letzte_woche = 10,
                                           .besitzer = 1,
                                           .pause_von = 24,
                                           .pause_bis = 29};
    EXPECT_EQ(Kalender_Termine_Verteilen(60, KURZE_SAISON), -1);
    EXPECT_EQ(Kalender_Get_Daten()->slot_zaehler, 0);
    for (int d = 0; d < KALENDER_SAISONTAGE; ++d) EXPECT_EQ(Kalender_Get_Tag_Besitzer(d), -1);
    // No dates wanted: the competition still has a slot of its own.
    EXPECT_EQ(Kalender_Termine_Verteilen(0, KURZE_SAISON), 0);
    EXPECT_EQ(Kalender_Termine_Verteilen(2, KURZE_SAISON), 1);
}

TEST_F(Termine_Test, ADayTheCalendarRefusesEndsThePlacementAndLeavesNothingBehind)
{
    // Day 50 belongs to family 2 and carries a slot of the same word: family 1's slot 1
    // may not join it.
    ASSERT_TRUE(Kalender_Setze_Spieltag(50, 0, 2));
    int liste[4] = {36, 43, 50, 57};
    EXPECT_EQ(Kalender_Termine_Streuen(4, 1, 4, liste, 1), 0);
    EXPECT_TRUE(tage(1).empty());
    for (int d : {36, 43, 57}) EXPECT_EQ(Kalender_Get_Tag_Besitzer(d), -1);
    EXPECT_EQ(Kalender_Get_Tag_Besitzer(50), 2);
    EXPECT_EQ(zeilen_mit("Tag 50 fuer Slot 1 abgelehnt"), 1);
    EXPECT_EQ(zeilen_mit("nur 3 von 4 Terminen"), 1);
    // Fewer offered days than dates: one pass, then the end.
    int kurz[2] = {64, 71};
    EXPECT_EQ(Kalender_Termine_Streuen(3, 1, 2, kurz, 1), 0);
    EXPECT_TRUE(tage(1).empty());
    // The same list without the refused day is set whole.
    int gut[3] = {36, 43, 57};
    EXPECT_EQ(Kalender_Termine_Streuen(3, 1, 3, gut, 1), 1);
    EXPECT_EQ(tage(1), (std::vector<int>{36, 43, 57}));
}

TEST_F(Termine_Test, OfferingADay)
{
    int liste[KALENDER_ANGEBOTE];
    int n = 0;
    EXPECT_EQ(Kalender_Termin_Pruefen(liste, &n, 0, -1, 0), 0);   // day 0 is never given out
    EXPECT_EQ(Kalender_Termin_Pruefen(liste, &n, 40, 3, 0), 0);   // not the family's day
    EXPECT_EQ(Kalender_Termin_Pruefen(liste, &n, 40, -1, 1), 2);  // with its return leg
    EXPECT_EQ(n, 2);
    EXPECT_EQ(liste[1], 54);
    EXPECT_EQ(Kalender_Termin_Pruefen(liste, &n, 47, -1, 1), 0);  // inside the tie
    EXPECT_EQ(Kalender_Termin_Pruefen(liste, &n, 33, -1, 1), 0);  // its return inside the tie
    EXPECT_EQ(Kalender_Termin_Pruefen(liste, &n, 360, -1, 1), 0); // its return past the season
    EXPECT_EQ(Kalender_Termin_Pruefen(liste, &n, 61, -1, 0), 1);
    EXPECT_TRUE(Kalender_Im_Intervall(liste, n, 40));
    EXPECT_TRUE(Kalender_Im_Intervall(liste, n, 54));
    EXPECT_FALSE(Kalender_Im_Intervall(liste, n, 61)); // a single entry is no interval
    n = KALENDER_ANGEBOTE - 1;
    EXPECT_EQ(Kalender_Termin_Pruefen(liste, &n, 68, -1, 0), 0); // the list is full
}
