/*
 * Checks the club bank from the outside: tests move money through the bank's calls, then read
 * balances, the ring of bookings, the contract list and the captured news back. The fixture gives
 * clubs 1 and 2 an account of one million and leaves club 3 without one, so both branches can be
 * tried. A settlement after a match closes the current period, which is why many tests book first,
 * settle, and then ask for period -1. The later tests save and load the state, act as a server
 * that answers for one session club, and act as a client whose requests are recorded. The bank's
 * state is global, so the order of setup and teardown matters.
 */
#include "box_capture.h"
#include "mitgelieferte_texte.h"
#include "netz_anfrage.h"
#include "club/bank.h"
#include "club/bank_test.h"
#include "club/manager.h"
#include "club/stadion.h"
#include "club/teamwertung.h"
#include "club_welt.h"
#include "menu/texte.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "platform/io.h"
#include "platform/liste.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"
#include "temp_ordner.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/spiele.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One news item as the hook saw it: the second and fourth hook arguments and the text, copied into
// a string so that it outlives the buffer it was formatted in.
struct Nachricht {
    int empfaenger, flags;
    std::string text;
};
// Kept behind a function because the news hook is a lambda without captures and can reach static
// storage but no fixture member. The list survives from one test to the next, so SetUp empties it.
std::vector<Nachricht>& nachrichten()
{
    static std::vector<Nachricht> n;
    return n;
}

// Accounts live for the human clubs 1 and 2; club 3 is computer-run.
struct Bank_Test : Club_Welt {
    // The texts and the difficulty are in place before Bank_Init, and the accounts can be opened
    // once the bank is initialised. The news hook goes in last, on an emptied list, so a test sees
    // just the news it causes itself.
    void SetUp() override
    {
        Club_Welt::SetUp();
        auto& s = Screen_Texte[TEXT_BANK_SCREEN];
        s[19] = "Schon vier Vertr\xE4ge";
        // The literal is split because a hex escape takes every hex digit that follows: without
        // the break the c of "ck" would be read as part of \xFC.
        s[21] = "Anlage %s zur\xFC" "ck, mit Zinsen %s";
        s[22] = "Kredit %s getilgt, mit Zinsen %s";
        s[23] = "Mehr als %s nimmt die Bank nicht";
        s[24] = "Zuschuss %s";
        s[25] = "%s sind nicht gedeckt";
        s[27] = "Talerbank";
        s[28] = "";
        s[29] = " T";
        // These two shape the expected money texts: 29 is appended to the number and 30 stands
        // between groups of three digits, so 1234567 reads "1.234.567 T".
        s[30] = ".";
        Spiel_Schwierigkeit = 2;
        Bank_Init();
        for (int t : {1, 2}) {
            Team_Manager[t] = static_cast<Manager_Struktur*>(
                W32_Memory_H_Alloc_Fill(33848, reinterpret_cast<const void*>(&nachrichten), 0));
            ASSERT_EQ(Bank_Konto_Eroeffnen(t, 1000000, 0), 1);
        }
        nachrichten().clear();
        News_Neu_Hook_Setzen([](int, int e, int, int f, const void*, const char* t) {
            nachrichten().push_back({e, f, t});
        });
    }
    // Undoes SetUp from the outside in: the hook is removed before the bank shuts down, the text
    // pointers are cleared, and the base class comes last. The difficulty is set again because one
    // test lowers it to 0.
    void TearDown() override
    {
        News_Neu_Hook_Setzen(nullptr);
        Bank_DeInit();
        for (int i = 19; i <= 30; ++i) Screen_Texte[TEXT_BANK_SCREEN][i] = nullptr;
        Spiel_Schwierigkeit = 2;
        Club_Welt::TearDown();
    }
    // Counts ring slots by a nonzero amount. Merged bookings count once, and an entry whose amount
    // came to exactly zero would not be counted.
    static int eintraege(int team)
    {
        int n = 0;
        for (const auto& b : Bank_Get_Konto(team)->buchungen) n += b.betrag != 0.0f;
        return n;
    }
    // The index names the slot written next, so the newest entry lies one before it; at index 0
    // that is the last slot of the ring. The club must have an account, since the pointer is used
    // unchecked.
    static Bank_Buchung& zuletzt(int team)
    {
        Bank_Konto* k = Bank_Get_Konto(team);
        return k->buchungen[k->index == 0 ? BANK_BUCHUNGEN - 1 : k->index - 1];
    }
};

// An incoming booking joins the newest entry if the category matches: 1000 and 500 of category 4
// become one entry of 1500. For club 2 a booking of category 13 lies between, so the second 4
// opens a third entry. Income is marked by 0x80 on the category.
TEST_F(Bank_Test, BookingsInMergeOnlyWithTheRunBehindTheNewest)
{
    Bank_Einzahlung(1, 1000, 4, -1);
    Bank_Einzahlung(1, 500, 4, -1);
    EXPECT_EQ(eintraege(1), 1);
    EXPECT_EQ(zuletzt(1).betrag, 1500.0f);
    EXPECT_EQ(zuletzt(1).kategorie, 4 | 0x80);

    Bank_Einzahlung(2, 1000, 4, -1);
    Bank_Einzahlung(2, 300, 13, -1);
    Bank_Einzahlung(2, 500, 4, -1);
    EXPECT_EQ(eintraege(2), 3);
    EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), 1001800);
    EXPECT_FLOAT_EQ(Bank_Get_Konto(2)->nettosumme, 1800.0f);

    // A negative booking in keeps its sign and is not marked as income.
    Bank_Einzahlung(2, -200, 22, -1);
    EXPECT_EQ(zuletzt(2).betrag, -200.0f);
    EXPECT_EQ(zuletzt(2).kategorie, 22);
}

// Outgoing money merges differently from incoming: the 2000 of category 26 finds the first 26 in
// slot 0 although 4 and 27 were booked in between, giving 3000 there and three entries in all.
// Amounts going out are stored positive and without the 0x80 mark.
TEST_F(Bank_Test, BookingsOutMergeAcrossOtherEntriesOfThePeriod)
{
    Bank_Auszahlung(1, 1000, 26, 1, -1);
    Bank_Einzahlung(1, 50, 4, -1);
    Bank_Auszahlung(1, 300, 27, 1, -1);
    Bank_Auszahlung(1, 2000, 26, 1, -1);
    EXPECT_EQ(eintraege(1), 3);
    EXPECT_EQ(Bank_Get_Konto(1)->buchungen[0].betrag, 3000.0f);
    EXPECT_EQ(Bank_Get_Konto(1)->buchungen[0].kategorie, 26);

    // The next period starts new entries.
    Bank_Nachspiel_Abrechnung(1, nullptr);
    // The same category 26 would have merged into slot 0 before the settlement. Now it gets a
    // fourth entry stamped with period 1.
    Bank_Auszahlung(1, 100, 26, 1, -1);
    EXPECT_EQ(eintraege(1), 4);
    EXPECT_EQ(zuletzt(1).periode, 1);
}

TEST_F(Bank_Test, RingWrapsAndOverwritesTheOldest)
{
    // The categories alternate so that no booking merges with the one before. The ring has 700
    // slots: the 701st booking lands in slot 0, the 705th in slot 4, and slot 5 still holds the
    // sixth, now the oldest.
    for (int i = 0; i < BANK_BUCHUNGEN + 5; ++i) Bank_Einzahlung(1, static_cast<float>(i + 1), i % 2 ? 4 : 13, -1);
    Bank_Konto* k = Bank_Get_Konto(1);
    EXPECT_EQ(k->index, 5);
    EXPECT_EQ(eintraege(1), BANK_BUCHUNGEN);
    EXPECT_EQ(k->buchungen[0].betrag, 701.0f);
    EXPECT_EQ(k->buchungen[4].betrag, 705.0f);
    EXPECT_EQ(k->buchungen[5].betrag, 6.0f);
    // Merging with the newest (category 13) works across the wrap as well.
    Bank_Einzahlung(1, 1000, 13, -1);
    EXPECT_EQ(k->index, 5);
    EXPECT_EQ(k->buchungen[4].betrag, 1705.0f);
}

TEST_F(Bank_Test, LargeAmountsAndTeamsWithoutAccountLeaveNoTrace)
{
    // Amounts of this size change the balance but are not written to the ring: -5 million less 300
    // million gives -305 million, and the count of entries stays 0 after the deposit too.
    Bank_Block.kontostand[1] = -5e6f;
    EXPECT_TRUE(Bank_Auszahlung(1, 3e8f, 31, 0, -1));
    EXPECT_FLOAT_EQ(Bank_Block.kontostand[1], -3.05e8f);
    EXPECT_TRUE(Bank_Einzahlung(1, 8e7f, 30, -1));
    EXPECT_EQ(eintraege(1), 0);

    // A computer club has no account: no ring and no cover test.
    EXPECT_TRUE(Bank_Ueberweisung(3, -1, 5e6f, 31, 0, -1));
    EXPECT_FLOAT_EQ(Bank_Block.kontostand[3], -5e6f);
    EXPECT_EQ(Bank_Get_Periodensumme(3, 0, 0), 0.0f);
}

TEST_F(Bank_Test, CoverIsRefusedOnlyForPaymentsAManagerStarts)
{
    // Naming club 1 as the active team makes its unforced payment one that a manager starts, which
    // is what brings the cover test into play.
    Team_Globale.aktives_team = 1;
    // Two million against a balance of one million. A refusal must leave both clubs as they were,
    // balance and ring alike, so the payee is checked as well.
    EXPECT_FALSE(Bank_Ueberweisung(1, 2, 2e6f, 31, 0, -1));
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 1000000);
    EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), 1000000);
    EXPECT_EQ(eintraege(1), 0);
    EXPECT_EQ(eintraege(2), 0);

    // The credit line counts toward the cover.
    Bank_Set_Kreditlinie(1, 1e6f, -1);
    // One million of balance and one million of credit line cover exactly two million, so a
    // payment equal to the cover is accepted.
    EXPECT_TRUE(Bank_Ueberweisung(1, 2, 2e6f, 31, 0, -1));
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), -1000000);
    // With 1 as second argument the credit line is added to the balance: -1000000 + 1000000 = 0.
    EXPECT_EQ(Bank_Get_Kontostand(1, 1, -1), 0);
    EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), 3000000);

    // Forced payments of the game go through into debt.
    EXPECT_TRUE(Bank_Ueberweisung(1, -1, 5e6f, 16, 1, -1));
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), -6000000);
    // The force flag lifts the cover test but not the rule that an amount must not be zero.
    EXPECT_FALSE(Bank_Ueberweisung(1, 2, 0.0f, 31, 1, -1));
}

TEST_F(Bank_Test, MissingCategoryIsBookedWithAMessage)
{
    // Categories 0 and 255 both count as missing. The call reports them in the log but still books
    // the money, so two entries are expected at the end.
    Box_Capture cap;
    EXPECT_TRUE(Bank_Einzahlung(1, 100, 0, -1));
    EXPECT_TRUE(cap.logged("Buchung ohne Kategorie"));
    EXPECT_TRUE(Bank_Auszahlung(1, 100, 255, 1, -1));
    EXPECT_TRUE(cap.logged("Buchung hat NIX-Kategorie"));
    EXPECT_EQ(eintraege(1), 2);
}

TEST_F(Bank_Test, PeriodSumsByCategoryAndSign)
{
    Bank_Einzahlung(1, 1000, 4, -1);
    Bank_Einzahlung(1, 700, 13, -1);
    Bank_Auszahlung(1, 300, 26, 1, -1);
    Bank_Auszahlung(1, 200, 16, 1, -1);
    // The teams, goals and attendance of this match are booked by the settlement as marker entries
    // in the income range, so they turn up in the period's sum of all income.
    Spiele_Datensatz spiel{};
    spiel.heim = 1;
    spiel.gast = 2;
    spiel.heimtore = 3;
    spiel.gasttore = 1;
    spiel.zuschauer = 23000;
    {
        // With somewhere for debug lines to go, the settlement logs the period's sums
        // by category (the match markers left out), money out negative.
        Box_Capture cap;
        Bank_Nachspiel_Abrechnung(1, &spiel);
        // The balance is 1000000 + 1700 - 500 = 1001200. The sums come in ascending category order
        // whatever the order of booking, which is why 16 stands before 26.
        EXPECT_TRUE(cap.logged("Bank: Verein 1 nach Spiel 1, Konto 1001200; 4:1000 13:700 16:-200 26:-300"));
    }
    Bank_Einzahlung(1, 50, 4, -1);

    // The offset counts periods back from the current one. The key is a category with its 0x80
    // mark for income or without it for spending; 0x80 alone adds up all income and 0 all
    // spending. For the settled period that is 1700 plus the markers 1, 2, 3, 1 and 23000, and 300
    // + 200 = 500 going out.
    struct Fall {
        int offset, schluessel;
        float summe;
    } faelle[] = {
        {-1, 4 | 0x80, 1000}, {-1, 0x80, 1700 + 1 + 2 + 3 + 1 + 23000}, {-1, 0, 500}, {-1, 26, 300},
        {0, 4 | 0x80, 50},    {0, 0, 0},                                 {-2, 0x80, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Bank_Get_Periodensumme(1, f.offset, f.schluessel), f.summe) << f.offset << " " << f.schluessel;
    // The match markers move no money.
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 1000000 + 1700 - 500 + 50);
    // After one settlement there are two periods, the closed one and the current one, so -2 lies
    // before the first.
    EXPECT_TRUE(Bank_Periode_Vorhanden(1, -1));
    EXPECT_TRUE(Bank_Periode_Vorhanden(1, 0));
    EXPECT_FALSE(Bank_Periode_Vorhanden(1, -2));
}

TEST_F(Bank_Test, MoneyTexts)
{
    // Amounts are cut to whole units, 12.9 giving 12, and limited to 1.2 billion either way, so
    // 2e9 and -3e9 both show the limit.
    struct Fall {
        float betrag;
        const char* text;
    } faelle[] = {
        {1234567, "1.234.567 T"}, {0, "0 T"},       {-1500, "-1.500 T"}, {2e9f, "1.200.000.000 T"},
        {999, "999 T"},           {1000, "1.000 T"}, {-3e9f, "-1.200.000.000 T"}, {12.9f, "12 T"},
    };
    for (const auto& f : faelle) EXPECT_STREQ(Bank_Geld_Zu_Text(f.betrag, 1, -1), f.text) << f.betrag;
    // The currency changes the sign and its place, not the number: 1500 stays 1.500, no exchange
    // rate is applied here. Conversion belongs to the balance query.
    EXPECT_STREQ(Bank_Geld_Zu_Text(1500, 1, 1), "$ 1.500");
    EXPECT_STREQ(Bank_Geld_Zu_Text(1500, 1, 2), "\xA3 1.500");

    // Eight texts live at once; the ninth takes the first buffer again.
    char* erster = Bank_Geld_Zu_Text(1, 1, -1);
    for (int i = 2; i <= 8; ++i) Bank_Geld_Zu_Text(static_cast<float>(i), 1, -1);
    EXPECT_STREQ(erster, "1 T");
    char* neunter = Bank_Geld_Zu_Text(9, 1, -1);
    // Both sides are char pointers, so this compares addresses: the ninth call must hand out the
    // very buffer of the first. A caller may hold a text over seven further calls at most.
    EXPECT_EQ(neunter, erster);
    EXPECT_STREQ(erster, "9 T");

    // Widths leave room for a full-width number's separators; bit 0x40 turns them off.
    EXPECT_STREQ(Bank_Zahl_Zu_Text(nullptr, 42, 7), "       42");
    EXPECT_STREQ(Bank_Zahl_Zu_Text(nullptr, 1234567, 0x40 | 1), "1234567");
    // The minus sign goes in front of the padding.
    EXPECT_STREQ(Bank_Zahl_Zu_Text(nullptr, -42, 4), "-  42");
    // The number is appended to what the buffer already holds, hence the x in front. Bit 0x80
    // makes the call start at the beginning of the buffer instead.
    char out[64] = "x";
    Bank_Zahl_Zu_Text(out, 5000, 1);
    EXPECT_STREQ(out, "x5.000");
    Bank_Zahl_Zu_Text(out, 7, 0x80 | 1);
    EXPECT_STREQ(out, "7");
}

TEST_F(Bank_Test, BalanceInAnotherCurrencyAndTheShownGlide)
{
    Bank_Block.kontostand[1] = 1000;
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, 1), 549); // 1000 * 100 / 182 = 549.45
    // From 2^23 on a float has no bits left for a fraction. Rounding by adding 0.5 in float would
    // carry this odd value to the even neighbour 10300268, so the exact number is expected back.
    Bank_Block.kontostand[1] = 10300267.0f; // odd and above 2^23
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 10300267);
    Bank_Block.kontostand[1] = 2e9f;
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 1200000000);

    Bank_Block.kontostand[1] = 1000000;
    Bank_Get_Konto(1)->anzeige = 0;
    // Each call moves the shown balance a tenth of the way to the real one: 0 + 100000, then
    // 900000 / 10 = 90000 more.
    EXPECT_EQ(Bank_Get_Kontostand_Anzeige(1, 0, -1), 100000);
    EXPECT_EQ(Bank_Get_Kontostand_Anzeige(1, 0, -1), 190000);
    int s = 0;
    for (int i = 0; i < 100; ++i) s = Bank_Get_Kontostand_Anzeige(1, 0, -1);
    // Steps of a tenth alone would still be about 21 short after 102 calls, so the exact value
    // shows that the last remainder is closed in full.
    EXPECT_EQ(s, 1000000);
}

TEST_F(Bank_Test, ModuleUsedBeforeInitialisation)
{
    Bank_DeInit();
    Box_Capture cap;
    // Without initialisation the query answers -1000000000 in place of a balance, and a transfer
    // is refused even with the force flag set.
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), -1000000000);
    EXPECT_FALSE(Bank_Ueberweisung(1, 2, 10, 31, 1, -1));
    EXPECT_TRUE(cap.logged("Bank mu\xDF initialisiert werden"));
    EXPECT_EQ(Bank_DeInit(), 0);
    // TearDown shuts the bank down again, so the module is left initialised as SetUp had it,
    // though without the two accounts.
    Bank_Init();
}

// ------------------------------------------------------------------ contracts

TEST_F(Bank_Test, ACreditLivesOverTheBorrowersMatches)
{
    Kalender_Set_Tag(40);
    Bank_Block.kredit_zinsen[3] = 8.0f; // no drift in this test
    // A lender of -1 is the bank and a rate of -1 takes the table's rate, here the 8.0 set above
    // for stage 3, which is the stage of a 12 month term.
    ASSERT_TRUE(Bank_Vertrag_Abschliessen(-1, 1, 1e6f, 12, 0, -1.0f, 0));
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 2000000);
    EXPECT_EQ(Bank_Get_Periodensumme(1, 0, 3 | 0x80), 1e6f);
    // The cursor starts at null and each call moves it on to the club's next contract; a null
    // result marks the end.
    Liste_Element* c = nullptr;
    Bank_Vertrag* v = Bank_Get_Naechster_Vertrag(1, &c);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->betrag, -1e6f);
    // The borrower's side is negative. Interest is amount * rate * term / 1000, so 1000000 * 8 *
    // 12 / 1000 = 96000 comes on top.
    EXPECT_FLOAT_EQ(v->gesamt, -1.096e6f);
    EXPECT_EQ(v->tag, 40);
    EXPECT_EQ(v->faellig, 12);
    EXPECT_EQ(Bank_Get_Naechster_Vertrag(1, &c), nullptr);
    // The limit here is 12 million in all, of which the open million is taken off.
    EXPECT_FLOAT_EQ(Bank_Get_Kreditrahmen(1), 1.1e7f);

    // Eleven settlements leave the contract and the balance alone and the twelfth pays it off:
    // 2000000 - 1096000 = 904000. The repayment shows up in period -1, so it is booked before the
    // settlement closes the period.
    for (int spiel = 1; spiel < 12; ++spiel) Bank_Nachspiel_Abrechnung(1, nullptr);
    EXPECT_EQ(Bank_Anzahl_Vertraege(1), 1);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 2000000);
    Bank_Nachspiel_Abrechnung(1, nullptr);
    EXPECT_EQ(Bank_Anzahl_Vertraege(1), 0);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 904000);
    EXPECT_EQ(Bank_Get_Periodensumme(1, -1, 45), 1.096e6f);
    ASSERT_EQ(nachrichten().size(), 1u);
    EXPECT_EQ(nachrichten()[0].flags, 0x1004);
    EXPECT_EQ(nachrichten()[0].text, "Kredit 1.000.000 T getilgt, mit Zinsen 1.096.000 T");
}

TEST_F(Bank_Test, TermIndexAndInterest)
{
    EXPECT_EQ(Bank_Get_Kreditzins(3, 0), Bank_Block.kredit_zinsen[3]);
    // The second argument 1 has no rate in this table, and stage 7 lies past the last stage 6.
    // Both answer 0.
    EXPECT_EQ(Bank_Get_Kreditzins(3, 1), 0.0f);
    EXPECT_EQ(Bank_Get_Kreditzins(7, 0), 0.0f);
    struct Fall {
        int laufzeit, index;
    } faelle[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {11, 2}, {12, 3}, {24, 4}, {36, 5}, {47, 5}, {48, 6}, {99, 6}};
    for (const auto& f : faelle) EXPECT_EQ(Bank_Laufzeit_Index(f.laufzeit), f.index) << f.laufzeit;
    // 1000000 * 8.5 * 2 / 1000 = 17000 of interest; a term of 0 returns the amount itself.
    EXPECT_FLOAT_EQ(Bank_Zins_Aufschlag(1e6f, 2, 8.5f), 1.017e6f);
    EXPECT_EQ(Bank_Zins_Aufschlag(1e6f, 0, 8.5f), 1e6f);
}

TEST_F(Bank_Test, LimitsOfContracts)
{
    ASSERT_TRUE(Bank_Vertrag_Abschliessen(-1, 1, 7e6f, 12, 0, 8.0f, 0));
    ASSERT_TRUE(Bank_Vertrag_Abschliessen(-1, 1, 5e6f, 6, 0, 8.0f, 0));
    EXPECT_EQ(Bank_Get_Kreditrahmen(1), 0.0f);
    // A marker value: the refused request must overwrite it with the amount still possible, which
    // is 0 once 7 and 5 million have used up the limit. This refusal sends no news, unlike the
    // fifth contract below.
    Bank_Block.kredit_betrag = 123;
    EXPECT_FALSE(Bank_Vertrag_Abschliessen(-1, 1, 1e5f, 12, 0, 8.0f, 0));
    EXPECT_EQ(Bank_Block.kredit_betrag, 0.0f);
    EXPECT_TRUE(nachrichten().empty());
    // The list is in due order.
    Liste_Element* c = nullptr;
    // The contract over 6 was taken second but is listed first, as the list is kept by due date
    // and not by order of signing.
    EXPECT_EQ(Bank_Get_Naechster_Vertrag(1, &c)->faellig, 6);
    EXPECT_EQ(Bank_Get_Naechster_Vertrag(1, &c)->faellig, 12);

    // Four contracts, and the fifth is refused with the news to the borrower.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Bank_Vertrag_Abschliessen(-1, 2, 1e6f, 3 + i, 0, -1.0f, 0)) << i;
    EXPECT_FALSE(Bank_Vertrag_Abschliessen(-1, 2, 1e6f, 3, 0, -1.0f, 0));
    ASSERT_EQ(nachrichten().size(), 1u);
    EXPECT_EQ(nachrichten()[0].empfaenger, 2);
    EXPECT_EQ(nachrichten()[0].text, "Schon vier Vertr\xE4ge");
    // A zero amount is no contract.
    EXPECT_FALSE(Bank_Vertrag_Abschliessen(-1, 3, 0.0f, 3, 0, -1.0f, 0));
}

TEST_F(Bank_Test, ACreditBetweenTwoClubsIsMirrored)
{
    // The lender must hold strictly more than the amount.
    EXPECT_FALSE(Bank_Vertrag_Abschliessen(2, 1, 1e6f, 2, 0, 10.0f, 0));
    ASSERT_TRUE(Bank_Vertrag_Abschliessen(2, 1, 5e5f, 2, 0, 10.0f, 0));
    EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), 500000);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 1500000);
    Liste_Element* c = nullptr;
    // Each club holds its own copy, naming the other as partner: positive for the lender, negative
    // for the borrower, with the same interest of 500000 * 10 * 2 / 1000 = 10000.
    Bank_Vertrag* a = Bank_Get_Naechster_Vertrag(2, &c);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->partner, 1);
    EXPECT_EQ(a->betrag, 5e5f);
    EXPECT_FLOAT_EQ(a->gesamt, 5.1e5f);
    c = nullptr;
    Bank_Vertrag* b = Bank_Get_Naechster_Vertrag(1, &c);
    EXPECT_EQ(b->partner, 2);
    EXPECT_FLOAT_EQ(b->gesamt, -5.1e5f);

    // Both clubs have to be settled for each match. Although the contract exists twice, the money
    // moves once: 1500000 - 510000 = 990000 for the borrower and 500000 + 510000 = 1010000 for the
    // lender.
    for (int i = 0; i < 2; ++i) {
        Bank_Nachspiel_Abrechnung(1, nullptr);
        Bank_Nachspiel_Abrechnung(2, nullptr);
    }
    EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), 1010000);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 990000);
    EXPECT_EQ(Bank_Get_Periodensumme(2, -1, 2 | 0x80), 5.1e5f);
    EXPECT_EQ(Bank_Get_Periodensumme(1, -1, 45), 5.1e5f);
    // The payout of the loan was booked under 44 in the period of signing, by now two periods
    // back.
    EXPECT_EQ(Bank_Get_Periodensumme(2, -2, 44), 5e5f);
}

TEST_F(Bank_Test, ADepositLeavesTheAccountAndComesBackWithInterest)
{
    Bank_Block.kontostand[1] = 123456;
    EXPECT_FALSE(Bank_Vertrag_Abschliessen(1, -1, 5e5f, 6, 1, -1.0f, 0));
    // A deposit above the balance is refused, and the amount left for the next attempt is the
    // balance rounded down, 123456 to 120000.
    EXPECT_EQ(Bank_Block.kredit_betrag, 120000.0f);
    Bank_Block.kontostand[1] = 1e6f;
    ASSERT_TRUE(Bank_Vertrag_Abschliessen(1, -1, 5e5f, 6, 1, -1.0f, 0));
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 500000);
    Liste_Element* c = nullptr;
    Bank_Vertrag* v = Bank_Get_Naechster_Vertrag(1, &c);
    ASSERT_NE(v, nullptr);
    // 500000 * 4.5 * 6 / 1000 = 13500 of interest. The deposit left the account at signing, so the
    // whole 513500 comes back to the remaining 500000.
    EXPECT_FLOAT_EQ(v->gesamt, 513500.0f); // 6 months at 4.5
    for (int i = 0; i < 6; ++i) Bank_Nachspiel_Abrechnung(1, nullptr);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 1013500);
    EXPECT_EQ(Bank_Get_Periodensumme(1, -1, 2 | 0x80), 513500.0f);
    ASSERT_EQ(nachrichten().size(), 1u);
    EXPECT_EQ(nachrichten()[0].text, "Anlage 500.000 T zur\xFC" "ck, mit Zinsen 513.500 T");
}

TEST_F(Bank_Test, TheBankRunCapsGrantsAndChargesOverdraft)
{
    // Both clubs lie above the limit of 600 million and are cut down to it. The cap holds for a
    // club without an account as well, and each cut sends its own news.
    Bank_Block.kontostand[1] = 7e8f;
    Bank_Block.kontostand[3] = 7e8f;
    Bank_Nachspiel_Abrechnung(1, nullptr);
    Bank_Nachspiel_Abrechnung(3, nullptr);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 600000000);
    EXPECT_EQ(Bank_Get_Kontostand(3, 0, -1), 600000000);
    ASSERT_EQ(nachrichten().size(), 2u);
    EXPECT_EQ(nachrichten()[0].text, "Mehr als 600.000.000 T nimmt die Bank nicht");

    // Overdraft: 0.55 percent of the debt per match.
    Bank_Block.kontostand[2] = -2e6f;
    Bank_Nachspiel_Abrechnung(2, nullptr);
    // 0.55 percent of 2000000 is 11000. The ring is compared with a tolerance since that rate has
    // no exact float value.
    EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), -2011000);
    EXPECT_NEAR(Bank_Get_Periodensumme(2, -1, 22), 11000.0f, 0.5f);

    // At the lowest difficulty the grant and the interest on the old balance come together.
    Spiel_Schwierigkeit = 0;
    nachrichten().clear();
    Bank_Block.kontostand[2] = -2e6f;
    Bank_Nachspiel_Abrechnung(2, nullptr);
    // The interest is worked out on the debt before the grant. Taken after it, the balance would
    // be positive and no 11000 would fall due.
    EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), -2000000 + 10000000 - 11000);
    ASSERT_EQ(nachrichten().size(), 1u);
    EXPECT_EQ(nachrichten()[0].text, "Zuschuss 10.000.000 T");
    // A computer club gets no grant and pays no interest.
    Bank_Block.kontostand[3] = -2e6f;
    Bank_Nachspiel_Abrechnung(3, nullptr);
    EXPECT_EQ(Bank_Get_Kontostand(3, 0, -1), -2000000);
}

TEST_F(Bank_Test, RateDriftKeepsTheGamesRandomCursor)
{
    // With the clock fixed at a second whose first draw is a drift, the step is the
    // second draw from the same place, negated below 0.5.
    static long long sekunde = -1;
    int merken = SortMisch_Get_Index();
    // Looks for a place in the random table where the first draw gives 0, the one value in ten
    // that triggers a drift. The 6000000 added must be a multiple of the table's size, so that the
    // remainder leads back to v.
    for (int v = 0; v < SORTMISCH_ANZAHL && sekunde < 0; ++v) {
        SortMisch_Set_Index(v, 0);
        if (Rnd(0, 9) == 0) sekunde = v + 6000LL * 1000;
    }
    ASSERT_GE(sekunde, 0);
    SortMisch_Set_Index(static_cast<int>(sekunde % SORTMISCH_ANZAHL), 0);
    // The draw of 1 to 9 becomes 0.1 to 0.9 and values below 0.5 change sign: 3 gives -0.3, 7
    // gives +0.7. The cursor saved earlier is put back before Bank_Init runs, so the later check
    // proves that the bank restores it.
    float schritt = static_cast<float>(SortMisch_Zufall(1, 9)) / 10.0f;
    if (schritt < 0.5f) schritt = -schritt;
    SortMisch_Set_Index(merken, 0);
    Bank_Uhr_Hook_Setzen([]() { return sekunde; });
    Bank_Init();
    const float start[BANK_ZINSSTUFEN] = {8.5f, 8.3f, 8.1f, 8.0f, 7.8f, 7.5f, 7.2f};
    // One step shifts the whole table, so the gaps between the stages stay as they are.
    for (int i = 0; i < BANK_ZINSSTUFEN; ++i) EXPECT_FLOAT_EQ(Bank_Block.kredit_zinsen[i], start[i] + schritt) << i;
    EXPECT_EQ(SortMisch_Get_Index(), merken);
    Bank_Uhr_Hook_Setzen(nullptr);

    SortMisch_Set_Index(1234, 0);
    // Now with the clock hook removed, so the step is not known in advance. Each run must land on
    // no drift or one of the nine steps, measured from 8.5, which also shows that repeated
    // initialisation does not add up drifts.
    for (int i = 0; i < 20; ++i) {
        Bank_Init();
        EXPECT_EQ(SortMisch_Get_Index(), 1234);
        float schritt = Bank_Block.kredit_zinsen[0] - 8.5f;
        bool erlaubt = false;
        for (float s : {0.0f, -0.1f, -0.2f, -0.3f, -0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f})
            erlaubt |= std::abs(schritt - s) < 1e-4f;
        EXPECT_TRUE(erlaubt) << schritt;
        EXPECT_NEAR(Bank_Block.kredit_zinsen[6] - 7.2f, schritt, 1e-4f);
    }
}

// ------------------------------------------------------------------ save game

TEST_F(Bank_Test, SaveAndLoadRoundTrip)
{
    Bank_Einzahlung(1, 1234, 4, -1);
    Bank_Auszahlung(2, 99, 27, 1, -1);
    // The last argument, 7, is kept as the partner of a contract with the bank, and the check
    // after loading looks for it. The second contract is mirrored, so club 1 ends up with two and
    // club 2 with one.
    ASSERT_TRUE(Bank_Vertrag_Abschliessen(-1, 1, 2e6f, 24, 0, -1.0f, 7));
    ASSERT_TRUE(Bank_Vertrag_Abschliessen(2, 1, 1e5f, 3, 0, 9.0f, 0));
    // Values away from their defaults, among them the balance of a club without an account, so
    // that a field left out of the save would show.
    Bank_Block.kontostand[500] = 42.5f;
    Bank_Block.kredit_laufzeit = 36;
    Bank_Kurse[1] = 190.0f;
    // Full copies taken after the last booking and contract; they are what the loaded state is
    // compared with.
    Bank_Konto konto1 = *Bank_Get_Konto(1);
    Bank_Daten block = Bank_Block;
    Liste_Insert(&Bank_Zweite_Liste, nullptr, "x", 1, 1);

    Temp_Ordner ordner;
    std::string pfad = ordner.path("bank_spielstand.bin");
    FILE* f = IO_Open_Write(pfad.c_str());
    ASSERT_NE(f, nullptr);
    IO_Begin_Write_Scrambled(f);
    ASSERT_TRUE(Bank_Write_Bin_Block(f));
    IO_End_Write_Scrambled(f);
    f = IO_Close(f);

    // Initialising drops the accounts, so whatever the checks find afterwards came out of the
    // file. Reading has to mirror the writing: begin scrambled, the block, end scrambled, close.
    Bank_Init();
    EXPECT_EQ(Bank_Get_Konto(1), nullptr);
    f = IO_Open_Read(pfad.c_str());
    ASSERT_NE(f, nullptr);
    IO_Begin_Read_Scrambled(f);
    ASSERT_TRUE(Bank_Read_Bin_Block(f));
    EXPECT_EQ(IO_End_Read_Scrambled(f), 0);
    f = IO_Close(f);

    ASSERT_NE(Bank_Get_Konto(1), nullptr);
    EXPECT_EQ(std::memcmp(Bank_Get_Konto(1), &konto1, sizeof konto1), 0);
    EXPECT_EQ(std::memcmp(Bank_Block.kontostand, block.kontostand, sizeof block.kontostand), 0);
    EXPECT_EQ(std::memcmp(Bank_Block.kredit_zinsen, block.kredit_zinsen, sizeof block.kredit_zinsen), 0);
    EXPECT_EQ(Bank_Block.kredit_laufzeit, 36);
    EXPECT_EQ(Bank_Kurse[1], 190.0f);
    EXPECT_EQ(Bank_Anzahl_Vertraege(1), 2);
    EXPECT_EQ(Bank_Anzahl_Vertraege(2), 1);
    Liste_Element* c = nullptr;
    Bank_Vertrag* v = Bank_Get_Naechster_Vertrag(1, &c);
    // The due order survives the file: the contract over 3 was signed later but still comes before
    // the one over 24.
    EXPECT_EQ(v->faellig, 3);
    v = Bank_Get_Naechster_Vertrag(1, &c);
    EXPECT_EQ(v->partner, 7);
    EXPECT_EQ(v->faellig, 24);
    EXPECT_EQ(Liste_Count(&Bank_Zweite_Liste), 0);
    // The loaded lists work on: a booking and a settlement.
    Bank_Einzahlung(1, 1, 4, -1);
    // 1234 from before the save and 1 from after it: the loaded account goes on in the same
    // period.
    EXPECT_EQ(Bank_Get_Periodensumme(1, 0, 4 | 0x80), 1235.0f);
}

// ------------------------------------------------------------------ network server

struct Bank_Server_Test : Bank_Test {
    // The server answers for the club of the session, here 1. Requests in the tests below name
    // that club or another to see which are served.
    void SetUp() override
    {
        Bank_Test::SetUp();
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        Internet_Sitzung.aktuelles_team = 1;
    }
};

TEST_F(Bank_Server_Test, DataRequestsServeOnlyTheRequestingClub)
{
    void* block = nullptr;
    int laenge = -1;
    float kurse[3], anlage[7], kredit[7], drei[3], stand = 0;
    EXPECT_FALSE(Bank_Internet_Server_Send_Daten_1(2, &block, &laenge, kurse, anlage, kredit, drei, &stand, nullptr));
    EXPECT_EQ(block, nullptr);
    EXPECT_TRUE(Bank_Internet_Server_Send_Daten_1(1, &block, &laenge, kurse, anlage, kredit, drei, &stand, nullptr));
    EXPECT_EQ(stand, 1e6f);
    EXPECT_EQ(drei[2], 16.5f);
    EXPECT_EQ(kurse[1], 182.0f);
    // The block belongs to the caller, who frees it; it may be null.
    if (block) W32_Memory_H_Free(block);

    ASSERT_TRUE(Bank_Vertrag_Abschliessen(-1, 2, 1e6f, 12, 0, -1.0f, 0));
    // The nines show that a refused request clears the output and does not leave old values
    // standing.
    int32_t z[5] = {9, 9, 9, 9, 9};
    EXPECT_FALSE(Bank_Internet_Server_Send_Daten_2(2, &block, &laenge, z));
    EXPECT_EQ(z[0], 0);
    EXPECT_EQ(block, nullptr);

    // Static storage starts out zeroed and keeps 700 entries off the stack. Club 2 has a booking
    // of 77, so a first amount still 0 proves that nothing was copied for it.
    static Bank_Buchung ring[BANK_BUCHUNGEN];
    int32_t index = -1, periode = -1;
    Bank_Einzahlung(2, 77, 4, -1);
    EXPECT_FALSE(Bank_Internet_Server_Send_Buchungen(2, ring, &index, &periode));
    EXPECT_EQ(ring[0].betrag, 0.0f);
    Bank_Einzahlung(1, 55, 4, -1);
    EXPECT_TRUE(Bank_Internet_Server_Send_Buchungen(1, ring, &index, &periode));
    EXPECT_EQ(ring[0].betrag, 55.0f);
    EXPECT_EQ(index, 1);
}

TEST_F(Bank_Server_Test, TransferRequestsAreValidated)
{
    // In each refused row the reason beside it is meant to be what stops the request; the last row
    // is the one allowed payment, from the session's club to a payee of -1.
    struct Fall {
        int zahler, empfaenger, betrag, kategorie, zwang, waehrung;
        bool ok;
    } faelle[] = {
        {2, 1, 1000, 31, 0, -1, false},    // another club's account
        {-1, 1, 1000, 40, 1, -1, false},   // money from outside
        {1, 2, -1000, 31, 0, -1, false},   // a negative amount takes money from the payee
        {1, 2, 0, 31, 0, -1, false},
        {1, 2, 1000, 3, 1, -1, false},     // a contract booking
        {1, 2, 1000, 50, 0, -1, false},    // a match marker
        {1, 2, 1000, 0, 0, -1, false},
        {1, 2, 1000, 31, 0, 7, false},     // no such currency
        {1, 2, 5000000, 31, 1, -1, false}, // not covered: the client's force flag is not taken
        {1, 2, 300000000, 31, 0, -1, false}, // too large for the bank's own cover test, still not covered
        {1, 2, 1000, 31, 0, -1, false},    // another club as payee: no screen of a client pays one
        {1, -1, 2000, 14, 1, -1, true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(static_cast<bool>(Bank_Internet_Server_Ueberweisung(f.zahler, f.empfaenger, f.betrag, f.kategorie,
                                                                      f.zwang, f.waehrung)),
                  f.ok)
            << f.zahler << " " << f.betrag << " " << f.kategorie;
    // Of the whole table only the 2000 of the last row has moved, and club 2 has neither paid nor
    // received.
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 1000000 - 2000);
    EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), 1000000);
    // A session club outside the accounts names no account, even as its own payer.
    for (const int fremd : {-8, BANK_TEAMS}) {
        Internet_Sitzung.aktuelles_team = fremd;
        EXPECT_FALSE(Bank_Internet_Server_Ueberweisung(fremd, 2, 1000, 31, 0, -1)) << fremd;
    }
    EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), 1000000);
}

TEST_F(Bank_Server_Test, CreditRequestsAreValidated)
{
    // Each row departs from the accepted request below in one respect, such as the borrower, the
    // sign or the term. The accepted one has the bank as lender, the session's club as borrower
    // and -1 as the rate.
    struct Fall {
        float betrag, zins;
        int geber, nehmer, laufzeit, art;
    } verboten[] = {
        {1e6f, -1.0f, -1, 2, 12, 0},       // for another club
        {1e6f, -1.0f, 1, -1, 12, 0},       // the requester lending to the bank
        {1e6f, -1.0f, 2, 1, 12, 0},        // another club as lender
        {-1e6f, -1.0f, -1, 1, 12, 0},      // negative amount
        {1e6f, 0.1f, -1, 1, 12, 0},        // a rate of its own choosing
        {1e6f, -1.0f, -1, 1, 100000, 0},   // a term that never comes due
        {1e6f, -1.0f, -1, 1, 0, 0},
        {1e6f, -1.0f, -1, 1, 12, 1},       // deposits are not opened by clients
        {2e7f, -1.0f, -1, 1, 12, 0},       // beyond the credit limit
    };
    for (const auto& f : verboten)
        EXPECT_FALSE(Bank_Internet_Server_Vertrag(f.betrag, f.zins, f.geber, f.nehmer, f.laufzeit, f.art))
            << f.betrag << " " << f.geber << " " << f.nehmer << " " << f.laufzeit;
    EXPECT_EQ(Bank_Anzahl_Vertraege(1), 0);
    EXPECT_EQ(Bank_Anzahl_Vertraege(2), 0);
    EXPECT_TRUE(Bank_Internet_Server_Vertrag(1e6f, -1.0f, -1, 1, 12, 0));
    EXPECT_EQ(Bank_Anzahl_Vertraege(1), 1);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 2000000);
}

TEST(Bank_Texte, TheShippedTextsFormatMoneyAndTakeTheirArguments)
{
    Mitgelieferte_Texte texte;
    // An ASSERT inside the helper returns from the helper alone; this wrapper ends the test as
    // well if loading failed.
    ASSERT_NO_FATAL_FAILURE(texte.laden());
    const char* const* bank = Screen_Texte[TEXT_BANK_SCREEN];
    // The string lists the conversions a text must contain, in order. A text that matches comes
    // back from Gfx_Text_Format unchanged, so comparing it with itself checks its placeholders.
    struct Fall {
        int nummer;
        const char* konversionen;
    } faelle[] = {{19, ""}, {20, ""}, {21, "ss"}, {22, "ss"}, {23, "s"}, {24, "s"}, {25, "s"}};
    for (const auto& f : faelle) {
        ASSERT_NE(bank[f.nummer], nullptr) << f.nummer;
        EXPECT_STRNE(bank[f.nummer], "") << f.nummer;
        EXPECT_STREQ(Gfx_Text_Format(bank[f.nummer], f.konversionen), bank[f.nummer]) << f.nummer;
    }
    EXPECT_STREQ(Bank_Geld_Zu_Text(-1234567, -1, 0), "-1.234.567 T");

    // The season-budget news and the stadium models' names.
    const char* const* finanz = Screen_Texte[TEXT_FINANZ_SCREEN];
    Fall budget[] = {{TEAM_TEXT_ABSTIEG, ""}, {TEAM_TEXT_MEISTER, "s"}, {TEAM_TEXT_AUFSTIEG, "ss"}, {TEAM_TEXT_SAISON, "ds"}};
    for (const auto& f : budget) {
        ASSERT_NE(finanz[f.nummer], nullptr) << f.nummer;
        EXPECT_STREQ(Gfx_Text_Format(finanz[f.nummer], f.konversionen), finanz[f.nummer]) << f.nummer;
    }
    Stadion_Init();
    EXPECT_STREQ(Stadion_Modelle[0].name, "Sportplatz");
    // Split like the texts above, since the a of "arena" is a hex digit too.
    EXPECT_STREQ(Stadion_Modelle[5].name, "Gro\xDF" "arena");
    Stadion_DeInit();
}

// A client's bank calls go through the real marshalling to a server that says yes: the
// transfer carries its six values, the credit its amount and rate behind their pointers
// (passed by value, the amount was taken for an address and the client crashed).
TEST_F(Bank_Test, AClientAsksTheServerAndRefreshes)
{
    Netz_Aufzeichnung netz;
    // The refresh of the account is asked but not answered: what the client holds is then
    // only what it booked itself.
    netz.ohne_antwort = {1024};
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = 1;
    Team_Globale.aktives_team = 1;
    auto ids = [&] {
        std::vector<int> v;
        for (const Netz_Anfrage& a : netz.anfragen) v.push_back(a.id);
        return v;
    };
    // Collects the integer arguments alone; amounts sent as floats behind pointers are checked
    // separately.
    auto zahlen = [](const Netz_Anfrage& a) {
        std::vector<int> v;
        for (const Netz_Argument& x : a.argumente)
            if (x.buchstabe == 'i' || x.buchstabe == 'c') v.push_back(x.zahl);
        return v;
    };

    EXPECT_TRUE(Bank_Ueberweisung(1, 2, 1234.7f, 31, 0, -1));
    EXPECT_EQ(ids(), (std::vector<int>{1026, 1024}));
    // The amount travels as an integer, so 1234.7 arrives as 1234. The request for the transfer
    // comes first and the refresh of the account after it.
    EXPECT_EQ(zahlen(netz.anfragen[0]), (std::vector<int>{1, 2, 1234, 31, 0, -1}));
    // The money moves on the server only.
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 1000000);

    // A bank credit goes to the server at the table rate; the client then fetches its contracts.
    netz.anfragen.clear();
    EXPECT_TRUE(Bank_Vertrag_Abschliessen(-1, 1, 1e6f, 12, 0, 8.0f, 0));
    EXPECT_EQ(ids(), (std::vector<int>{1028, 1025, 1024}));
    // A reference into the recorded list: it must not be used after the clear further down.
    const Netz_Anfrage& kredit = netz.anfragen[0];
    EXPECT_EQ(kredit.typen, "iF4F4iiic");
    EXPECT_EQ(kredit.gleitkomma_hinter(0), 1e6f);
    // The caller asked for 8.0, but -1 is sent, leaving the rate to the server's table.
    EXPECT_EQ(kredit.gleitkomma_hinter(1), -1.0f);
    EXPECT_EQ(zahlen(kredit), (std::vector<int>{-1, 1, 12, 0}));
    // The client opens no contract of its own when the server agrees; it would have to come with
    // the fetched list.
    EXPECT_EQ(Bank_Anzahl_Vertraege(1), 0);
    // A credit between two clubs is not asked on a client.
    netz.anfragen.clear();
    EXPECT_FALSE(Bank_Vertrag_Abschliessen(2, 1, 1e5f, 12, 0, -1.0f, 0));
    EXPECT_TRUE(netz.anfragen.empty());
    EXPECT_TRUE(netz.lesbar);
}

// Runs without the fixture, so no account is open. The logged message shows that the refusal comes
// from comparing the payer, club 2, with the session's club 1.
TEST(Bank_Client, TransfersOnlyFromTheOwnClub)
{
    Box_Capture cap;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = 1;
    EXPECT_FALSE(Bank_Ueberweisung(2, 1, 1000, 31, 0, -1));
    EXPECT_TRUE(cap.logged("CLIENT DARF NUR GELD AUSZAHLEN"));
    // There is no TearDown here to do it, so the global network mode and session are put back by
    // hand for the tests that follow.
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Internet_Sitzung = {};
}

} // namespace
