// The match finances: the eleven rows of a period summed from the club's bookings by
// category and side, the match of the period from its marker bookings (a match whose
// home club is club 0 included), the club's next match for a period without one, and
// the screen paging through the periods that hold bookings.
#include "menu/menu_fixture.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/team.h"
#include "matchview/finanz.h"
#include "season/season.h"

#include "mitgelieferte_texte.h"
#include "menu/texte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Finanzen : menu_test::Menu_Fixture {
    void SetUp() override
    {
        Menu_Fixture::SetUp();
        Team_Freigeben(1);
        ASSERT_EQ(Team_Arrays_Anlegen(6, 6, 0), 1);
        Team_Zeiger(TEAM_MANAGER, 1, W32_Memory_H_New<Manager_Struktur>(1, this), WRITE);
        Team_Globale.aktives_team = 1;
        Team_Globale.gegner = 4;
        Team_Globale.seite = 0;
        Bank_Init();
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, 1000000, 0), 1);
    }
    void TearDown() override
    {
        Bank_DeInit();
        Menu_Fixture::TearDown();
    }
    // Ends the period with the match's marker bookings.
    static void spiel(int heim, int gast, int heimtore, int gasttore, int zuschauer)
    {
        Spiele_Datensatz s{};
        s.heim = static_cast<int16_t>(heim);
        s.gast = static_cast<int16_t>(gast);
        s.heimtore = static_cast<int8_t>(heimtore);
        s.gasttore = static_cast<int8_t>(gasttore);
        s.zuschauer = zuschauer;
        Bank_Nachspiel_Abrechnung(1, &s);
    }
    static std::vector<int> betraege(const Finanz_Daten& d)
    {
        std::vector<int> v;
        for (const Finanz_Zeile& z : d.zeile) v.push_back(z.betrag);
        return v;
    }
};

TEST_F(Finanzen, RowsSumTheBookingsOfThePeriodByCategoryAndSide)
{
    // Period 0: sponsors twice, gate money, a sale, salaries twice, training, other.
    Bank_Einzahlung(1, 300000, BANK_KAT_WERBUNG, -1);
    Bank_Einzahlung(1, 120000, BANK_KAT_ZUSCHAUER, -1);
    Bank_Auszahlung(1, 80000, BANK_KAT_GEHALT, 1, -1);
    Bank_Einzahlung(1, 50000, BANK_KAT_WERBUNG, -1);
    Bank_Einzahlung(1, 700000, BANK_KAT_TRANSFER_VERKAUF, -1);
    Bank_Auszahlung(1, 20000, BANK_KAT_GEHALT, 1, -1);
    Bank_Auszahlung(1, 15000, BANK_KAT_TRAINING, 1, -1);
    Bank_Auszahlung(1, 5000, BANK_KAT_SONSTIGES, 1, -1);
    spiel(1, 3, 2, 0, 23456);
    // Period 1 (the current one): a stadium bill and prize money, no match yet.
    Bank_Auszahlung(1, 40000, BANK_KAT_STADIONKOSTEN, 1, -1);
    Bank_Einzahlung(1, 90000, BANK_KAT_PRAEMIE, -1);

    const Finanz_Daten& d = *Finanz_Zeilen_Holen(-1);
    // In: sponsors, gate, sales, prizes; out: search, running costs, building, purchases,
    // salaries, training, other.
    EXPECT_EQ(betraege(d), (std::vector<int>{350000, 120000, 700000, 0, 0, 0, 0, 0, 100000, 15000, 5000}));
    EXPECT_EQ(d.einnahmen, 1170000);
    EXPECT_EQ(d.ausgaben, 120000);
    EXPECT_EQ(d.heim, 1);
    EXPECT_EQ(d.gast, 3);
    EXPECT_EQ(d.heimtore, 2);
    EXPECT_EQ(d.gasttore, 0);
    EXPECT_EQ(d.zuschauer, 23456);

    // The current period holds no match: the club and its next opponent, away here.
    Team_Globale.seite = 1;
    const Finanz_Daten& n = *Finanz_Zeilen_Holen(0);
    EXPECT_EQ(betraege(n), (std::vector<int>{0, 0, 0, 90000, 0, 40000, 0, 0, 0, 0, 0}));
    EXPECT_EQ(n.heim, 4);
    EXPECT_EQ(n.gast, 1);
    EXPECT_EQ(n.heimtore, -1);
}

TEST_F(Finanzen, AMatchAtClubZeroIsAMatchAndAPeriodWithoutOneIsNot)
{
    Bank_Einzahlung(1, 1000, BANK_KAT_ZUSCHAUER, -1);
    spiel(0, 1, 1, 1, 500);
    const Finanz_Daten& d = *Finanz_Zeilen_Holen(-1);
    EXPECT_EQ(d.heim, 0);
    EXPECT_EQ(d.gast, 1);
    EXPECT_EQ(d.heimtore, 1);
    EXPECT_EQ(d.zuschauer, 500);
    // A period that closed without a match (nothing booked as one).
    Bank_Einzahlung(1, 1000, BANK_KAT_WERBUNG, -1);
    Bank_Nachspiel_Abrechnung(1, nullptr);
    const Finanz_Daten& o = *Finanz_Zeilen_Holen(-1);
    EXPECT_EQ(o.heim, 1);
    EXPECT_EQ(o.gast, 4);
    EXPECT_EQ(o.heimtore, -1);
}

TEST_F(Finanzen, TheScreenOpensAtTheLastMatchAndPagesRoundThePeriodsWithBookings)
{
    // No booking in the previous period: it opens at the current one.
    Finanz_Screen_Oeffnen();
    EXPECT_EQ(Finanz_Screen_Offset(), 0);
    Menue_Alles_Loeschen();
    for (int i = 0; i < 3; ++i) {
        Bank_Einzahlung(1, 1000 * (i + 1), BANK_KAT_WERBUNG, -1);
        spiel(1, 2 + i, i, 0, 100);
    }
    Finanz_Screen_Oeffnen();
    ASSERT_EQ(Finanz_Screen_Offset(), -1);
    EXPECT_EQ(Finanz_Zeilen_Holen(-1)->zeile[0].betrag, 3000);
    Screen_Icon frueher{}, spaeter{};
    frueher.nummer = 1732;
    spaeter.nummer = 1733;
    const int erwartet_frueher[] = {-2, -3, 0, -1};
    for (int o : erwartet_frueher) {
        Finanz_Screen_Blaettern(&frueher, MENUE_EVENT_KLICK);
        EXPECT_EQ(Finanz_Screen_Offset(), o);
    }
    // Later from the current period wraps to the oldest with bookings.
    Finanz_Screen_Blaettern(&spaeter, MENUE_EVENT_KLICK);
    EXPECT_EQ(Finanz_Screen_Offset(), 0);
    Finanz_Screen_Blaettern(&spaeter, MENUE_EVENT_KLICK);
    EXPECT_EQ(Finanz_Screen_Offset(), -3);
    // The sheet draws a frame of the screen without complaint.
    frame();
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(1731));
}

} // namespace

namespace {

// The shipped texts name each row by the bookings its category collects: the scout's fee
// goes with the purchases, training sessions and camps with the training.
TEST(Finanz_Texte, EachRowIsNamedByWhatItsCategoryHolds)
{
    Mitgelieferte_Texte texte;
    ASSERT_NO_FATAL_FAILURE(texte.laden());
    const Finanz_Daten& d = *Finanz_Zeilen_Holen(0);
    const struct {
        int kategorie;
        std::vector<std::string> woerter;
    } faelle[] = {
        {BANK_KAT_TRANSFER_KAUF, {"Spielerk", "Scouting"}},
        {BANK_KAT_TRAINING, {"Training", "Trainingslager"}},
    };
    for (const auto& f : faelle) {
        const Finanz_Zeile* z = nullptr;
        for (const Finanz_Zeile& k : d.zeile)
            if (k.kategorie == f.kategorie && !k.einnahme) z = &k;
        ASSERT_NE(z, nullptr) << f.kategorie;
        for (const std::string& w : f.woerter) EXPECT_NE(std::string(z->label).find(w), std::string::npos) << z->label;
    }
    for (const Finanz_Zeile& k : d.zeile) {
        if (k.kategorie != BANK_KAT_TRANSFER_KAUF) {
            EXPECT_EQ(std::string(k.label).find("Scouting"), std::string::npos) << k.label;
        }
    }
}

} // namespace
