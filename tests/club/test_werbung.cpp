/*
 * Tests a club's sponsoring contracts: pricing, offers, acceptance, the booking after each match,
 * negotiation, the automatic set-up, saving and the network calls. A pending offer sits in the
 * club's contract record; accepting it copies it into a slot, and Werbung_Einnahmen_Buchen then
 * pays the slots out and counts them down match by match. The fixture builds one managed club with
 * a bank account, a ranking and known sponsor names, and the tests write the contract record
 * directly to reach a given state. Configuration, screen texts, network mode and the shuffle
 * cursor are global, so what a test changes there has to be reset for the next one.
 */
#include "box_capture.h"
#include "netz_anfrage.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/werbung.h"
#include "club/werbung_test.h"
#include "club_welt.h"
#include "config_home.h"
#include "menu/texte.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/rangliste.h"
#include "season/rangliste_welt.h"

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Lies outside the fixture because the news hook is a lambda that captures nothing. SetUp empties
// it, so a test sees only its own messages.
std::vector<std::string> nachrichten;

// The screen texts point into the strings of namen, so TearDown must put the old pointers back
// before the fixture object and its strings go.
struct Werbung_Test : Club_Welt {
    static constexpr int START = 5000000;
    const char* alt[200] = {};
    std::string namen[20];

    void SetUp() override
    {
        Club_Welt::SetUp();
        for (int i = 0; i < 200; ++i) alt[i] = Screen_Texte[TEXT_WERBUNG_SCREEN][i];
        for (int s = 0; s < 20; ++s) {
            namen[s] = "Firma " + std::to_string(s);
            Screen_Texte[TEXT_WERBUNG_SCREEN][27 + s] = namen[s].c_str();
        }
        Screen_Texte[TEXT_WERBUNG_SCREEN][47] = "TV";
        Screen_Texte[TEXT_WERBUNG_SCREEN][53] = "Kein Platz";
        Screen_Texte[TEXT_WERBUNG_SCREEN][54] = "Kein Angebot";
        Screen_Texte[TEXT_WERBUNG_SCREEN][58] = "Wieder bereit";
        // Back to the built-in values first: settings that SetUp does not name, such as the search
        // price, then have a known start.
        Werbung_Konfig = Werbung_Konfig_Struct{};
        Werbung_Konfig_Setzen("WERBUNG_GRUNDPREIS", 10);
        for (const char* k : {"WERBUNG_TV_AUFPREIS", "WERBUNG_HAUPTSPONSOR_AUFPREIS", "WERBUNG_BANDE_AUFPREIS",
                              "WERBUNG_ERSATZPARTNER_AUFPREIS"})
            Werbung_Konfig_Setzen(k, 100);
        Werbung_Konfig_Setzen("WERBUNG_VERTRAGSDAUER", 10);
        // The progression is an exponent in percent: 100 leaves the attractiveness linear, 150
        // raises it to the power of 1.5.
        Werbung_Konfig_Setzen("WERBUNG_RANGLISTEN_PROGRESSION", 100);
        ASSERT_NE(rangliste_setzen(1, 1, 0), nullptr);
        Bank_Init();
        Werbung_Init();
        Manager_Anzahl = 0;
        Manager_Neuer_Mitspieler(1, "Anna", -1);
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, START, -1), 1);
        nachrichten.clear();
        // Hooked in last, so news from building the world is not recorded. Only messages with
        // flags 4100 are kept; other news passes by unnoticed.
        News_Neu_Hook_Setzen([](int, int, int, int flags, const void*, const char* t) {
            if (flags == 4100) nachrichten.emplace_back(t);
        });
    }
    void TearDown() override
    {
        News_Neu_Hook_Setzen(nullptr);
        Werbung_DeInit();
        Bank_DeInit();
        Rangliste_Free();
        Werbung_Konfig = Werbung_Konfig_Struct{};
        for (int i = 0; i < 200; ++i) Screen_Texte[TEXT_WERBUNG_SCREEN][i] = alt[i];
        Club_Welt::TearDown();
        Manager_Anzahl = 0;
    }
    Werbung_Vertraege* v() { return Werbung_Get_Vertraege(1); }
    int stand() { return Bank_Get_Kontostand(1, 0, -1); }
    // Writes a contract straight into a slot, past the offer and its checks. An amount of 0 makes
    // the slot count as free, whatever the other fields say; a lock above 0 protects it from being
    // replaced.
    void vertrag(int slot, int sponsor, int betrag, int laufzeit, int sperre)
    {
        v()->sponsor[slot] = static_cast<int8_t>(sponsor);
        v()->betrag[slot] = betrag;
        v()->laufzeit[slot] = laufzeit;
        v()->sperre[slot] = sperre;
    }
};

TEST_F(Werbung_Test, KindsPriceAndAttractiveness)
{
    // Nine slots, four kinds: slot 0 is TV, slot 1 the main sponsor, slots 2 to 7 the boards and
    // slot 8 the replacement partner. The other tests rely on this layout.
    const int arten[9] = {0, 1, 2, 2, 2, 2, 2, 2, 3};
    for (int s = 0; s < 9; ++s) EXPECT_EQ(Werbung_Get_Vertragsart(s), arten[s]);
    EXPECT_EQ(Werbung_Get_Vertragsart(9), -1);

    // Squad value 0: the floor of 20 counts. 20 x 25000 / 100 = 5000.
    v()->anfragen = 0;
    EXPECT_EQ(Werbung_Get_Angebotskosten(1), 5000);
    // Two enquiries lift the search price from 25000 to 45000, so asking often gets dearer.
    v()->anfragen = 2; // 20 x 45000 / 100 = 9000, rounded up to 10000
    EXPECT_EQ(Werbung_Get_Angebotskosten(1), 10000);

    // First place of ten, no players (strength 0), no league (table 50): (2000 + 1000) / 100.
    EXPECT_EQ(Werbung_Get_Attraktivitaet(1), 30);
    Werbung_Konfig_Setzen("WERBUNG_RANGLISTEN_PROGRESSION_GRENZE", 100);
    Werbung_Konfig_Setzen("WERBUNG_RANGLISTEN_PROGRESSION", 150);
    EXPECT_EQ(Werbung_Get_Attraktivitaet(1), 164); // 30 ^ 1.5
    // Without a ranking the attractiveness is 0. TearDown frees the ranking once more, so
    // Rangliste_Free has to bear a second call.
    Rangliste_Free();
    EXPECT_EQ(Werbung_Get_Attraktivitaet(1), 0);
    EXPECT_STREQ(Werbung_Get_Sponsor_Name(3), "Firma 3");
    EXPECT_STREQ(Werbung_Get_Vertragsart_Name(0), "TV");
}

TEST_F(Werbung_Test, OffersNameTheRightSponsorsForTheirKind)
{
    // Offers are drawn through the shuffle cursor. Setting it to 18 different places, from 0 to
    // 289, gives varied draws that are still the same in every run.
    for (int start = 0; start < 300; start += 17) {
        SortMisch_Set_Index(start, 0);
        std::memset(v(), 0, sizeof(Werbung_Vertraege));
        // The lock of 3 matters: an occupied slot without one could be replaced, and the offer
        // might then be for another kind.
        for (int s = 1; s < 9; ++s) vertrag(s, 1, 1000, 5, 3); // only the TV slot is free
        ASSERT_EQ(Werbung_Neues_Angebot(1, 0), 1);
        EXPECT_EQ(v()->angebot_art, 0);
        // Sponsors 15 to 19 are for TV, 0 to 14 for the boards; the second half of the loop checks
        // the other side of that border.
        EXPECT_GE(v()->angebot_sponsor, 15);
        EXPECT_LE(v()->angebot_sponsor, 19);
        // 30 attractiveness x (10 + 2s - 30) x (85..115) x 10 / 100, in thousands.
        EXPECT_EQ(v()->angebot_betrag % 1000, 0);
        // The term scatters around the configured 10 matches by up to 5 either way. The lock ends
        // 1 to 4 matches before the term, so a contract has a stretch at its end in which it can
        // be replaced.
        EXPECT_GE(v()->angebot_laufzeit, 5);
        EXPECT_LE(v()->angebot_laufzeit, 15);
        EXPECT_GE(v()->angebot_laufzeit - v()->angebot_sperre, 1);
        EXPECT_LE(v()->angebot_laufzeit - v()->angebot_sperre, 4);

        vertrag(0, 16, 1000, 5, 3);
        vertrag(4, 0, 0, 0, 0); // now only a board is free
        ASSERT_EQ(Werbung_Neues_Angebot(1, 0), 1);
        EXPECT_EQ(v()->angebot_art, 2);
        EXPECT_LE(v()->angebot_sponsor, 14);
        EXPECT_EQ(Werbepartner_Tabelle[v()->angebot_sponsor].preisfaktor, 10 + v()->angebot_sponsor);
    }
}

// Follows one main sponsor contract from acceptance to its end. The offer is written by hand so
// that the amount, term and lock are known.
TEST_F(Werbung_Test, ContractRunsOverSeveralMatches)
{
    v()->angebot_sponsor = 3;
    v()->angebot_art = 1;
    v()->angebot_betrag = 70000;
    v()->angebot_laufzeit = 3;
    v()->angebot_sperre = 2;
    ASSERT_TRUE(Werbung_Angebot_Annehmen(1));
    EXPECT_EQ(v()->sponsor[1], 3);
    EXPECT_EQ(v()->betrag[1], 70000);
    EXPECT_NE(v()->angebot_betrag, 0); // a new offer is pending

    // Set only after accepting, so that the values checked below are changed by the booking alone.
    // One booking takes the negotiation level from 5 to 3 and clears the enquiries; after four
    // bookings the level is 0 and not negative.
    v()->verhandlung = 5;
    v()->anfragen = 3;
    const int vorher = stand();
    Werbung_Einnahmen_Buchen(1);
    EXPECT_EQ(stand(), vorher + 70000);
    EXPECT_EQ(v()->laufzeit[1], 2);
    EXPECT_EQ(v()->sperre[1], 1);
    EXPECT_EQ(v()->verhandlung, 3);
    EXPECT_EQ(v()->anfragen, 0);
    Werbung_Einnahmen_Buchen(1);
    Werbung_Einnahmen_Buchen(1);
    // A term of 3 pays exactly three times, the last match included; the fourth booking below adds
    // nothing.
    EXPECT_EQ(stand(), vorher + 3 * 70000);
    EXPECT_EQ(v()->betrag[1], 0); // the term is over: the slot is free
    Werbung_Einnahmen_Buchen(1);
    EXPECT_EQ(stand(), vorher + 3 * 70000);
    EXPECT_EQ(v()->verhandlung, 0);
}

TEST_F(Werbung_Test, AcceptingChoosesTheSlot)
{
    // An amount of 0 also means that no offer is pending: accepting fails and fills no slot.
    v()->angebot_betrag = 0;
    EXPECT_FALSE(Werbung_Angebot_Annehmen(1));
    for (int s = 0; s < 9; ++s) EXPECT_EQ(v()->betrag[s], 0);

    // All boards taken: the unlocked one with the smallest amount is replaced.
    for (int s = 2; s < 8; ++s) vertrag(s, s, 10000 * s, 9, s == 2 ? 4 : 0);
    v()->angebot_sponsor = 12;
    v()->angebot_art = 2;
    v()->angebot_betrag = 99000;
    v()->angebot_laufzeit = 8;
    v()->angebot_sperre = 6;
    ASSERT_TRUE(Werbung_Angebot_Annehmen(1));
    EXPECT_EQ(v()->sponsor[2], 2); // locked: kept although it is the cheapest
    EXPECT_EQ(v()->sponsor[3], 12);
    EXPECT_EQ(v()->betrag[3], 99000);
    EXPECT_EQ(v()->sperre[3], 6);

    // Every board locked: nothing changes.
    for (int s = 2; s < 8; ++s) v()->sperre[s] = 3;
    v()->angebot_art = 2;
    v()->angebot_betrag = 5000;
    // The whole record is compared, so a refused offer must also stay pending with its values
    // untouched.
    Werbung_Vertraege vorher = *v();
    EXPECT_FALSE(Werbung_Angebot_Annehmen(1));
    EXPECT_EQ(0, std::memcmp(&vorher, v(), sizeof vorher));
}

TEST_F(Werbung_Test, ReplacementPartnerPaysForEmptySlotsUntilItsTermEnds)
{
    // Slots 6 and 7 stay empty, so two boards are left for the replacement partner to pay for.
    vertrag(0, 15, 50000, 10, 0);
    vertrag(1, 1, 40000, 10, 0);
    for (int s = 2; s < 6; ++s) vertrag(s, s, 10000, 10, 0);
    v()->angebot_sponsor = 7;
    v()->angebot_art = 3;
    v()->angebot_betrag = 1000;
    // The replacement amounts are indexed by kind, not by slot: 1000 for an empty TV slot, 2000
    // for the main sponsor, 3000 for each empty board.
    v()->angebot_ersatz[0] = 1000;
    v()->angebot_ersatz[1] = 2000;
    v()->angebot_ersatz[2] = 3000;
    v()->angebot_laufzeit = 2;
    v()->angebot_sperre = 1;
    ASSERT_TRUE(Werbung_Angebot_Annehmen(1));
    EXPECT_EQ(v()->betrag[8], 1000);
    EXPECT_EQ(v()->ersatz_betrag[2], 3000);

    // The running contracts give 130000. The first match pays 130000 + 6000 = 136000, the second,
    // without TV, 80000 + 6000 + 1000 = 87000, and the third, without the partner, 80000.
    const int laufend = 50000 + 40000 + 4 * 10000;
    int vorher = stand();
    Werbung_Einnahmen_Buchen(1);
    EXPECT_EQ(stand(), vorher + laufend + 2 * 3000); // two empty boards
    vorher = stand();
    v()->betrag[0] = 0; // the TV slot is empty too now
    Werbung_Einnahmen_Buchen(1);
    EXPECT_EQ(stand(), vorher + laufend - 50000 + 2 * 3000 + 1000);
    EXPECT_EQ(v()->ersatz_betrag[0], 0); // its term is over
    EXPECT_EQ(v()->betrag[8], 0);
    vorher = stand();
    Werbung_Einnahmen_Buchen(1);
    EXPECT_EQ(stand(), vorher + laufend - 50000);
}

TEST_F(Werbung_Test, FullAndLockedSlotsPayForEveryOffer)
{
    // Slot 8 gets an amount but no replacement amounts, and no slot is empty, so it pays nothing:
    // eight payments from nine contracts. Lock and term of 20 outlast the three matches.
    for (int s = 0; s < 9; ++s) vertrag(s, s == 0 ? 15 : 1, 1000, 20, 20);
    const int preis = Werbung_Get_Angebotskosten(1);
    ASSERT_GT(preis, 0);
    for (int spiel = 0; spiel < 3; ++spiel) {
        const int vorher = stand();
        Werbung_Einnahmen_Buchen(1);
        // Eight slots pay 1000 each; the unasked offer still costs its price.
        EXPECT_EQ(stand(), vorher + 8 * 1000 - preis);
        // With every slot locked there is no free kind to choose, and the offer made is one for
        // TV.
        EXPECT_EQ(v()->angebot_art, 0);
        EXPECT_GE(v()->angebot_sponsor, 15);
    }
}

// Negotiation succeeds in steps: the 6th, 10th and 14th calls return levels 1, 2 and 3, the others
// 0. The enquiry count ends at 16, one for each call, so the fruitless ones count too.
TEST_F(Werbung_Test, NegotiationLevels)
{
    std::vector<int> ergebnis;
    for (int i = 0; i < 16; ++i) ergebnis.push_back(Werbung_Verhandeln(1));
    const std::vector<int> soll = {0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0};
    EXPECT_EQ(ergebnis, soll);
    EXPECT_EQ(v()->verhandlung, 24);
    EXPECT_GE(v()->pause, 1);
    EXPECT_LE(v()->pause, 2);
    EXPECT_EQ(v()->anfragen, 16);
    // The pause runs out over the club's matches and the club hears of it.
    v()->pause = 1;
    Werbung_Einnahmen_Buchen(1);
    EXPECT_EQ(v()->pause, 0);
    ASSERT_EQ(nachrichten.size(), 1u);
    EXPECT_EQ(nachrichten[0], "Wieder bereit");
}

// The set-up must leave a club that can act at once: at least five of nine slots paid, none of
// them locked, and a next offer waiting.
TEST_F(Werbung_Test, AutomaticSetUpFillsSlotsWithoutLocks)
{
    ASSERT_TRUE(Werbung_Team_Zuruecksetzen(1, 1));
    int belegt = 0;
    for (int s = 0; s < 9; ++s) {
        belegt += v()->betrag[s] != 0;
        EXPECT_EQ(v()->sperre[s], 0);
    }
    EXPECT_GE(belegt, 5);
    EXPECT_NE(v()->angebot_betrag, 0);
    // A poor club does not shop for offers: below 800000 the management stops.
    std::memset(v(), 0, sizeof(Werbung_Vertraege));
    // Moves everything above 700000 out of the account, which puts the club below the limit of
    // 800000.
    Bank_Ueberweisung(1, -1, static_cast<float>(stand() - 700000), 8, 1, -1);
    v()->angebot_sponsor = 0; // an offer the management never takes
    v()->angebot_betrag = 1000;
    Werbung_Automatik(1, 1);
    for (int s = 0; s < 9; ++s) EXPECT_EQ(v()->betrag[s], 0);
}

TEST_F(Werbung_Test, TheSetUpsSearchFeeIsNotOnTheFirstMatchsStatement)
{
    // Offers worth taking: the set-up fills all nine slots, and the offer after the last
    // one, with every slot locked, costs the search fee.
    Werbung_Konfig_Setzen("WERBUNG_SUCHPREIS", 25000);
    Werbung_Konfig_Setzen("WERBUNG_GRUNDPREIS", 100);
    ASSERT_TRUE(Werbung_Team_Zuruecksetzen(1, 1));
    for (int s = 0; s < 9; ++s) ASSERT_NE(v()->betrag[s], 0) << s;
    // The set-up books no sponsor income, so whatever is missing from the opening balance is the
    // fee.
    const int gebuehr = START - stand();
    ASSERT_GT(gebuehr, 0);
    // The fee stays paid, in the period before the first match.
    EXPECT_EQ(Bank_Get_Periodensumme(1, 0, BANK_KAT_WERBUNG_SUCHE), 0.0f);
    EXPECT_EQ(Bank_Get_Periodensumme(1, -1, BANK_KAT_WERBUNG_SUCHE), static_cast<float>(gebuehr));
    // The first match's statement then explains exactly the change since the set-up.
    Werbung_Einnahmen_Buchen(1);
    // The settlement closes the match's period, so -1 now means the match and no longer the
    // set-up. The sums must be read after this call.
    Bank_Nachspiel_Abrechnung(1, nullptr);
    const float einnahmen = Bank_Get_Periodensumme(1, -1, BANK_KAT_WERBUNG | BANK_KAT_EINNAHME);
    const float kosten = Bank_Get_Periodensumme(1, -1, BANK_KAT_WERBUNG_SUCHE);
    // START - gebuehr is the balance before the match; income less search cost has to give exactly
    // the difference to the balance now.
    EXPECT_EQ(static_cast<int>(einnahmen - kosten), stand() - (START - gebuehr));
}

TEST_F(Werbung_Test, BoardSponsors)
{
    int werte[6];
    vertrag(0, 16, 1000, 3, 0);
    vertrag(3, 4, 1000, 3, 0);
    ASSERT_TRUE(Werbung_Get_Banden_Sponsoren(1, werte, 6));
    // Each entry is the sponsor's number plus one, so that 0 can stand for an empty place: sponsor
    // 16 gives 17, sponsor 4 gives 5.
    const int soll[6] = {17, 0, 0, 5, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(werte[i], soll[i]);

    // A computer club: the same six in every match of a season; the game's cursor stays.
    std::strcpy(Team_Fix_Array[2].name, "Eintracht Nordheim");
    SortMisch_Set_Index(123, 0);
    int erste[6], zweite[6];
    EXPECT_FALSE(Werbung_Get_Banden_Sponsoren(2, erste, 6));
    EXPECT_EQ(SortMisch_Get_Index(), 123);
    // Moves the game's cursor on between the two calls. Equal results then show that the choice
    // does not depend on it.
    SortMisch_Zufall(0, 5);
    EXPECT_FALSE(Werbung_Get_Banden_Sponsoren(2, zweite, 6));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(erste[i], zweite[i]);
        EXPECT_GE(erste[i], 0);
        EXPECT_LE(erste[i], 15);
    }
    bool anders = false;
    // Two seasons may happen to draw the same six, so up to four others are tried and one
    // difference is enough.
    for (int saison = 1; saison < 5 && !anders; ++saison) {
        Kalender_Set_Saison(saison);
        Werbung_Get_Banden_Sponsoren(2, zweite, 6);
        anders = std::memcmp(erste, zweite, sizeof erste) != 0;
    }
    Kalender_Set_Saison(0);
    EXPECT_TRUE(anders);
    // False here means a missing buffer, but the calls above also returned false and still filled
    // theirs: true is for a club with contracts of its own.
    EXPECT_FALSE(Werbung_Get_Banden_Sponsoren(2, nullptr, 6));
}

TEST_F(Werbung_Test, Request1022ActsOnlyForTheAskingClub)
{
    Manager_Neuer_Mitspieler(2, "Bert", -1);
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.aktuelles_team = 2;
    v()->angebot_betrag = 5000;
    // Club 2 asks on behalf of club 1 while a valid offer is pending. The answer must be 0 and
    // club 1's record must stay as it was, byte for byte.
    const Werbung_Vertraege vorher = *v();
    EXPECT_EQ(Werbung_Internet_Server_Vertrag_Abschliessen(1, 1, 1, 1), 0);
    EXPECT_EQ(0, std::memcmp(&vorher, v(), sizeof vorher));

    Internet_Sitzung.aktuelles_team = 1;
    v()->angebot_sponsor = 2;
    v()->angebot_art = 1;
    v()->angebot_betrag = 33000;
    v()->angebot_laufzeit = 4;
    EXPECT_EQ(Werbung_Internet_Server_Vertrag_Abschliessen(1, -1, 0, 1), 1);
    EXPECT_EQ(v()->betrag[1], 33000);
    EXPECT_EQ(Werbung_Internet_Server_Vertrag_Abschliessen(1, 0, 0, 0), 1);
    EXPECT_EQ(v()->automatik, 0);
    // This fixture's TearDown does not reset the network mode, so the test has to do it.
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
}

// A client's sponsor calls through the real marshalling: request 1023 carries the club
// after the contract record it gets back (with the club first, the reply was copied to
// the address the club's number made), and the sponsor table comes in whole.
TEST_F(Werbung_Test, ClientCallsCarryTheirArgumentsInTheirRowsOrder)
{
    Netz_Aufzeichnung netz;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    EXPECT_EQ(Werbung_Internet_Client_Schreibe_Werte(3), 1);
    EXPECT_EQ(Werbung_Internet_Client_Get_Werbefirmen(), 1);
    EXPECT_EQ(Werbung_Internet_Client_Vertrag_Abschliessen(3, -1, 1, 0), 1);
    // Back to single mode before the checks, since a failing ASSERT leaves the test at once and
    // would keep client mode on for the next one.
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    ASSERT_EQ(netz.anfragen.size(), 3u);
    EXPECT_TRUE(netz.lesbar);
    const Netz_Anfrage& a = netz.anfragen[0];
    EXPECT_EQ(a.id, 1023);
    // The first letter is the result, and the six items after it are the arguments: the record
    // that is filled from the reply, then five numbers, of which the club is the first.
    EXPECT_EQ(a.typen, "iC<176iiiii");
    ASSERT_EQ(a.argumente.size(), 6u);
    EXPECT_TRUE(a.argumente[0].da);
    EXPECT_EQ(a.argumente[1].zahl, 3);
    // The 240 bytes are the size of the sponsor table, the same as the block written to the file
    // in the next test.
    EXPECT_EQ(netz.anfragen[1].typen, "cC<240");
    EXPECT_EQ(netz.anfragen[2].typen, "ciiii");
    EXPECT_EQ(netz.anfragen[2].argumente[0].zahl, 3);
}

TEST_F(Werbung_Test, SponsorTableAndRecordsRoundTrip)
{
    // The process number in the name keeps test processes running side by side from using the same
    // file.
    const std::filesystem::path datei =
        std::filesystem::temp_directory_path() / ("tessarol_werbung_" + std::to_string(::getpid()));
    Werbepartner_Tabelle[4].preisfaktor = 77;
    vertrag(5, 9, 12000, 6, 2);
    FILE* f = IO_Open_Write(datei.c_str());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Werbung_Write_Bin_Block(f), 1);
    // The contracts are saved as part of the manager record, not with the sponsor table. Reading
    // has to follow the same order: table first, then manager.
    ASSERT_EQ(Manager_Team_Write_Bin_Block(f, Team_Manager[1]), 1);
    IO_Close(f);
    EXPECT_EQ(std::filesystem::file_size(datei), 240u + sizeof(Manager_Struktur));

    // Puts the built-in table back, so that the 77 found later can only come from the file.
    Werbung_Init();
    EXPECT_EQ(Werbepartner_Tabelle[4].preisfaktor, 15); // built in: 10, 12, 13, 14, 15, ...
    f = IO_Open_Read(datei.c_str());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Werbung_Read_Bin_Block(f), 1);
    Manager_Struktur* m = Manager_Team_Read_Bin_Block(f);
    IO_Close(f);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Werbepartner_Tabelle[4].preisfaktor, 77);
    EXPECT_STREQ(Werbung_Get_Sponsor_Name(4), "Firma 4");
    // The club's present manager goes first, then the loaded record takes his place. v() finds the
    // contracts through the club's manager, so the checks below see the loaded values.
    Team_Manager_Entfernen(1, 0);
    Team_Zeiger(TEAM_MANAGER, 1, m, WRITE);
    EXPECT_EQ(v()->sponsor[5], 9);
    EXPECT_EQ(v()->betrag[5], 12000);
    EXPECT_EQ(v()->sperre[5], 2);
    std::error_code ec;
    std::filesystem::remove(datei, ec);

    // After this the record can no longer be reached: the getter logs an error and returns null.
    // TearDown calls Werbung_DeInit again, so a second call must do no harm.
    Werbung_DeInit();
    Box_Capture cap;
    EXPECT_EQ(Werbung_Get_Vertraege(1), nullptr);
    EXPECT_TRUE(cap.logged("Werbung muß initialisiert werden"_cp));
}

} // namespace

namespace {

TEST_F(Werbung_Test, AdvertisingKeysOfTheGlobalParametersFile)
{
    Config_Home home;
    home.config("1_global.cfg", "WERBUNG_GRUNDPREIS 50\r\nWERBUNG_BANDE_AUFPREIS 900\r\n"
                                "WERBUNG_VERTRAGSDAUER 2\r\nWERBUNG_SUCHPREIS_ADD 5000\r\n"
                                "FAKTOR_0_100_GEHALT 100\r\n");
    // Drops the prices set by the fixture. The search price, which the file does not name, must
    // then show its built-in value.
    Werbung_Konfig = Werbung_Konfig_Struct{};
    Box_Capture cap;
    Global_Config_Lesen();
    EXPECT_EQ(Werbung_Konfig.grundpreis, 50);
    // Index 2 is the kind of the boards, in the same numbering as Werbung_Get_Vertragsart.
    EXPECT_EQ(Werbung_Konfig.aufpreis[2], 500); // clamped to 0..500
    EXPECT_EQ(Werbung_Konfig.vertragsdauer, 5); // clamped to 5..50
    EXPECT_EQ(Werbung_Konfig.suchpreis_add, 5000);
    EXPECT_EQ(Werbung_Konfig.suchpreis, 25000); // built in
    // Values out of range are clamped without a message box; the file is still accepted.
    EXPECT_TRUE(Box_Capture::boxes().empty());
    EXPECT_FALSE(Werbung_Cfg_Befehl("WERBUNG_UNBEKANNT"));
}

} // namespace
