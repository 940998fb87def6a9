// The transfer market and the price negotiation: prices that repeat per player and
// day, the lists, a sale, a purchase through the negotiation (agreement, the money
// cap, a walk-away, a time-out, a falling demand paused by the card) and a client's
// purchase through the server's requests.
#include "screen_welt.h"
#include "spalten.h"

#include "club/bank.h"
#include "club/global.h"
#include "club/spielervertrag.h"
#include "club/teamdaten.h"
#include "menu/meldung.h"
#include "menu/meldung_test.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "platform/sortmisch.h"
#include "screens/spieler_info.h"
#include "screens/spieler_info_test.h"
#include "screens/transfer.h"
#include "screens/transfer_test.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

using namespace screen_test;

namespace {

constexpr int MARKT = 100;  // market players 0..99

// Each test starts from the same world: team 1 with a full squad and an account, team 0 as the
// market, three negotiations and a random table of zeros. The tests act mostly through clicks on
// icons and advance the clock by writing to jetzt, then call frame() so that the screen reacts to
// the new time.
struct Transfer : Screen_Welt {
    void SetUp() override
    {
        Screen_Welt::SetUp();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Bank_Init();
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, 20000000, 0), 1);
        Faktor_0_100.gehalt = 10;
        Faktor_0_100.marktwert_abs = 100000;
        Faktor_0_100.progression = 100;
        Faktor_0_100.progression_grenze = 50;
        // Base percentage of the deduction on a sale. The price test spreads it by the random
        // value from 15 to 25 percent.
        Faktor_0_100.compi_transfer_verkauf_abzug = 20;
        for (int* l : {Faktor_0_100.staerke_spiele_art_transfer, Faktor_0_100.staerke_spiele_art_gehalt}) {
            l[0] = 100;
            l[1] = 50;
            l[2] = 20;
        }
        Global_Parameter.faktor_transfermarktspieler_max_forderung = 30;
        Global_Parameter.faktor_scoutspieler_max_forderung = 30;
        for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
            const int p = spieler(1, k);
            // Strength rises by 400 per slot, so slot 6 gets 6400 and slot 19 gets 11600.
            Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(4000 + 400 * k);
            Spieler_Struktur_Array[p].max_staerke = 10000;
            Spieler_Struktur_Array[p].rest_einsaetze = 50;
        }
        for (int p = 0; p < MARKT; ++p) {
            Team_Spielerlisten[0][p] = p;
            // The kinds cycle through 0 to 3, so neighbouring players in the window differ and the
            // sorting by kind has something to do.
            Spieler_Fix_Array[p].art = static_cast<int8_t>(p % 4);
            // Strengths run from 2000 to 10000 in a cycle of nine. Player 44 has 44 % 9 = 8 and so
            // 10000, while player 45 starts again at 2000.
            Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(2000 + 1000 * (p % 9));
            Spieler_Struktur_Array[p].max_staerke = 10000;
            Spieler_Struktur_Array[p].rest_einsaetze = 80;
            Spieler_Struktur_Array[p].aufstellungsplatz = -1;
        }
        Team_Struktur_Array[0].spieleranzahl = MARKT;
        // The window holds consecutive players from 40 on. The tests buy 44 from it, while 60 and
        // 77 can only appear through the scout's row.
        for (int k = 0; k < TEAM_TRANSFERFENSTER; ++k) Team_Own_Array[1].transferfenster[k] = 40 + k;
        Team_Own_Array[1].freie_tausche = 3;
        // The message shown when no negotiation is left must contain this number; the test looks
        // for it in the text.
        Team_Own_Array[1].tausch_countdown = 4;
        Team_Own_Array[1].verhandlungs_spieler = -1;
        // Zeros are the default for the draws. A test that needs other draws must set its table
        // before the price or the negotiation is computed.
        tabelle(0);
    }
    void TearDown() override
    {
        // The hook and the network mode are global, and the client test changes both. Without this
        // reset the next test would still run as a client and answer through the old hook.
        Internet_Client_Read_Hook_Setzen(nullptr);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Bank_DeInit();
        Global_Tabellen_Leeren();
        Screen_Welt::TearDown();
    }

    static void tabelle(int32_t wert) { zufallstabelle(wert); }
    // Balance of team 1, the account opened in SetUp with 20000000.
    static int konto() { return Bank_Get_Kontostand(1, 0, -1); }
    static int verhandlungen() { return Team_Own_Array[1].freie_tausche; }
    // A reference to the live state, not a snapshot: a value needed for a later comparison must be
    // copied before the next click or frame.
    static const Transfer_Verhandlung& v() { return Transfer_Screen_Verhandlung(); }
    // Clicks the centre of the icon, so the click takes the normal way through the screen. A
    // missing icon fails the assertion, but that only leaves this helper and the test itself goes
    // on.
    static void knopf(int n, int taste = 1)
    {
        Screen_Icon* i = icon(n);
        ASSERT_NE(i, nullptr) << n;
        klick(i->x + i->breite / 2, i->y + i->hoehe / 2, taste);
    }
    // Calls the message's handler directly instead of clicking at a position. In these tests 713
    // confirms or closes the message and 714 declines.
    static void dialog(int knopf_nummer) { Menue_Meldung_Klick(icon(knopf_nummer), MENUE_EVENT_KLICK); }
    // Gives an empty text when no message is open, so a search for an expected text fails instead
    // of matching an old message.
    static std::string meldung() { return offen(712) ? Menue_Meldung_Text() : ""; }
    // The market row showing the player, -1 when none does.
    static int markt_zeile(int p)
    {
        // The bound is inclusive because the scout's row follows directly after the market rows.
        for (int k = 0; k <= TRANSFER_MARKT_ZEILEN; ++k) {
            Screen_Icon* i = icon(TRANSFER_ERSTE_MARKT + k);
            // A hidden row does not count, even if its wert1 still names the player.
            if (i && i->wert1 == p && !(i->status & ICON_VERSTECKT)) return TRANSFER_ERSTE_MARKT + k;
        }
        return -1;
    }
    // Chooses the market player and offers the own player of slot `platz`.
    void verhandlung_oeffnen(int markt_spieler, int platz)
    {
        // The frame after opening fills the rows that markt_zeile searches. The market player has
        // to be chosen first, because a click on an own player without a choice offers him for
        // sale. Whether the panel really opens is left to the caller, as one test expects it to
        // stay shut.
        Transfer_Screen_Oeffnen();
        frame();
        const int zeile = markt_zeile(markt_spieler);
        ASSERT_GE(zeile, 0);
        knopf(zeile);
        ASSERT_EQ(Transfer_Screen_Ausgewaehlt(), markt_spieler);
        knopf(TRANSFER_ERSTE_EIGENE + platz);
    }
    // The bid raised in steps of 100000 until the negotiation ends or the step is refused.
    static void bieten_bis_ende()
    {
        // Message 712 is the sign of a refused step. The limit of 200 only guards against an
        // endless loop: at 200 ms a step the 30 seconds are over after about 150.
        for (int i = 0; i < 200 && v().zustand != VERHANDLUNG_BEENDET && !offen(712); ++i) {
            // Steps less than 150 ms apart are ignored, so the clock must move on before each bid.
            jetzt += 200;
            Transfer_Screen_Gebot_Erhoehen(100000);
            frame();
        }
    }
};

TEST_F(Transfer, PricesRepeatPerPlayerAndDayWithoutMovingTheGameSequence)
{
    const int p = spieler(1, 6);
    const int64_t mw = Spieler_Get_Marktwert(p);
    ASSERT_GT(mw, 0);
    // These values give 15, 18 and 25 percent, which includes both ends of the range.
    for (int32_t w : {0, 3, 10}) {
        SCOPED_TRACE(w);
        tabelle(w);
        // The price has to come from draws of its own. If it advanced the main sequence, merely
        // looking at a price would change the later course of the game.
        const int index = SortMisch_Get_Index();
        const int abzug = Transfer_Screen_Verkaufsabzug(p);
        EXPECT_EQ(abzug, Transfer_Screen_Verkaufsabzug(p)) << "the same player on the same day";
        EXPECT_EQ(SortMisch_Get_Index(), index) << "the main sequence stays";
        // The last division and multiplication round down to full 10000s. With a value of 1234567
        // and w = 3, 18 percent is 222222 and the deduction 220000. The product is formed in 64
        // bits because mw is int64_t.
        EXPECT_EQ(abzug, static_cast<int>(mw * (20 + w % 11 - 5) / 100 / 10000 * 10000));
        EXPECT_EQ(Transfer_Screen_Verkaufserloes(p), mw - abzug);
    }
    Spieler_Struktur_Array[p].staerke = 0;
    EXPECT_EQ(Transfer_Screen_Verkaufserloes(p), 0) << "no stars, no proceeds";
}

TEST_F(Transfer, TheListsShowTheSquadBySlotAndTheWindowForwardsFirst)
{
    // Slots shuffled: the rows still run by slot.
    std::swap(Spieler_Struktur_Array[spieler(1, 2)].aufstellungsplatz, Spieler_Struktur_Array[spieler(1, 15)].aufstellungsplatz);
    Transfer_Screen_Oeffnen();
    frame();
    ASSERT_TRUE(offen(TRANSFER_HINTERGRUND));
    // Only the slots were swapped, not the team's list, so the rows must follow aufstellungsplatz
    // rather than the order of the list.
    EXPECT_EQ(icon(TRANSFER_ERSTE_EIGENE + 2)->wert1, spieler(1, 15));
    EXPECT_EQ(icon(TRANSFER_ERSTE_EIGENE + 15)->wert1, spieler(1, 2));
    // One above the highest kind, so that the first row always passes; from there the kind may
    // only stay equal or fall.
    int vorher = 4;
    for (int k = 0; k < TRANSFER_MARKT_ZEILEN; ++k) {
        const int p = icon(TRANSFER_ERSTE_MARKT + k)->wert1;
        ASSERT_GE(p, 40);
        EXPECT_LE(Spieler_Fix_Array[p].art, vorher) << k;
        vorher = Spieler_Fix_Array[p].art;
    }
    EXPECT_TRUE(icon(TRANSFER_SCOUT_ZEILE)->status & ICON_VERSTECKT) << "nobody scouted";
    EXPECT_EQ(Transfer_Screen_Ausgewaehlt(), -1);

    // A scouted player gets his row; the scout arrows wrap.
    Team_Own_Array[1].verhandlungs_spieler = 77;
    Team_Own_Array[1].verhandlung = 2;
    // Opened again so that the rows are built with the scouted player set above.
    Transfer_Screen_Oeffnen();
    frame();
    EXPECT_FALSE(icon(TRANSFER_SCOUT_ZEILE)->status & ICON_VERSTECKT);
    EXPECT_EQ(icon(TRANSFER_SCOUT_ZEILE)->wert1, 77);
    EXPECT_EQ(Transfer_Screen_Scout(), 0);
    knopf(TRANSFER_SCOUT_ZURUECK);
    // Going back from 0 lands on 3, so the arrows run through four scouts.
    EXPECT_EQ(Transfer_Screen_Scout(), 3);
    knopf(TRANSFER_SCOUT_VOR);
    EXPECT_EQ(Transfer_Screen_Scout(), 3) << "one change per 300 ms";
    // Beyond the 300 ms lock, so this click counts and wraps from 3 to 0.
    jetzt += 400;
    knopf(TRANSFER_SCOUT_VOR);
    EXPECT_EQ(Transfer_Screen_Scout(), 0);
}

TEST_F(Transfer, ASaleMovesThePlayerPaysTheProceedsAndUsesANegotiation)
{
    Transfer_Screen_Oeffnen();
    frame();
    const int p = spieler(1, 18);
    const int erloes = Transfer_Screen_Verkaufserloes(p);
    const int vorher = konto();
    // No market player is chosen, so the click on an own player asks about a sale instead of
    // opening a negotiation.
    knopf(TRANSFER_ERSTE_EIGENE + 18);
    ASSERT_TRUE(offen(712));
    EXPECT_NE(meldung().find(Spieler_String(SP_NACHNAME, p, nullptr, READ)), std::string::npos);

    // The second button only clears the choice.
    dialog(714);
    EXPECT_EQ(Spieler_Get_Team(p), 1);
    // Declining dropped the choice, so the player has to be clicked again before the sale can be
    // confirmed.
    knopf(TRANSFER_ERSTE_EIGENE + 18);
    dialog(713);
    EXPECT_EQ(Spieler_Get_Team(p), 0) << "sold to the market";
    EXPECT_EQ(konto(), vorher + erloes);
    EXPECT_EQ(verhandlungen(), 2);
    // The squad size stays the same because the sale is an exchange with the market, not a mere
    // removal.
    EXPECT_EQ(Team_Struktur_Array[1].spieleranzahl, MAX_SPIELER_PRO_TEAM) << "a market player came in exchange";
    for (int k = 0; k < TRANSFER_EIGENE_ZEILEN; ++k) EXPECT_NE(icon(TRANSFER_ERSTE_EIGENE + k)->wert1, p);
}

TEST_F(Transfer, WithoutANegotiationLeftTheClickOnlyTellsWhen)
{
    Team_Own_Array[1].freie_tausche = 0;
    Transfer_Screen_Oeffnen();
    frame();
    knopf(markt_zeile(40));
    ASSERT_TRUE(offen(712));
    EXPECT_NE(meldung().find(" 4  "), std::string::npos) << meldung();
    EXPECT_EQ(Transfer_Screen_Ausgewaehlt(), -1);
    // Closed first, since otherwise the check below would find this message still open and prove
    // nothing about the own player's click.
    dialog(713);
    knopf(TRANSFER_ERSTE_EIGENE + 3);
    EXPECT_TRUE(offen(712));
    EXPECT_EQ(Spieler_Get_Team(spieler(1, 3)), 1);
}

TEST_F(Transfer, APurchaseAgreesAtTheDemandAndSwapsPlayersAndMoney)
{
    const int gekauft = 44, eigener = spieler(1, 19);
    verhandlung_oeffnen(gekauft, 19);
    ASSERT_TRUE(offen(VERHANDLUNG_PANEL));
    const int mw = Spieler_Get_Marktwert(gekauft), forderung = Global_Get_Spieler_Forderung(gekauft);
    ASSERT_GT(forderung, mw);
    EXPECT_EQ(v().zustand, VERHANDLUNG_BEREIT);
    EXPECT_EQ(v().gebot, mw) << "the opening bid is the market value";
    EXPECT_EQ(v().forderung, forderung);
    EXPECT_EQ(v().phasen, 0) << "a table of zeros draws no phases";
    // Called directly rather than through the button, so the state check inside the call itself is
    // tested.
    Transfer_Screen_Gebot_Erhoehen(100000);
    EXPECT_EQ(v().gebot, mw) << "no bids before the start";
    EXPECT_EQ(verhandlungen(), 3) << "opening costs nothing";

    knopf(VERHANDLUNG_START);
    EXPECT_EQ(v().zustand, VERHANDLUNG_LAEUFT);
    EXPECT_EQ(verhandlungen(), 2) << "the start uses a negotiation";
    EXPECT_FALSE(icon(VERHANDLUNG_GEBOT_GROSS)->status & ICON_VERSTECKT);
    jetzt += 200;
    knopf(VERHANDLUNG_GEBOT_GROSS);
    EXPECT_EQ(v().gebot, mw + 100000);
    Transfer_Screen_Gebot_Erhoehen(100000);
    EXPECT_EQ(v().gebot, mw + 100000) << "a second step within 150 ms is ignored";
    bieten_bis_ende();
    ASSERT_EQ(v().zustand, VERHANDLUNG_BEENDET);
    EXPECT_EQ(v().einig, 1);
    // The last step stops at the demand instead of passing it. With a demand 250000 above the
    // opening bid, the steps are 100000, 100000 and then only 50000.
    EXPECT_EQ(v().gebot, forderung);
    EXPECT_TRUE(icon(VERHANDLUNG_GEBOT_GROSS)->status & ICON_VERSTECKT);

    // Read before the exchange, while the own player still belongs to team 1. The balance
    // afterwards must fall by the demand and rise by these proceeds.
    const int vorher = konto(), erloes = Transfer_Screen_Verkaufserloes(eigener);
    knopf(VERHANDLUNG_ENDE);
    EXPECT_FALSE(offen(VERHANDLUNG_PANEL));
    EXPECT_EQ(Spieler_Get_Team(gekauft), 1);
    EXPECT_EQ(Spieler_Get_Team(eigener), 0);
    EXPECT_EQ(konto(), vorher - forderung + erloes);
    // The negotiation was already used at the start; completing the purchase takes no second one.
    EXPECT_EQ(verhandlungen(), 2);
    EXPECT_EQ(Transfer_Screen_Ausgewaehlt(), -1);
    EXPECT_EQ(markt_zeile(gekauft), -1) << "the window lost him";
    // The place of the new player depends on his slot, so all own rows are searched.
    bool in_liste = false;
    for (int k = 0; k < TRANSFER_EIGENE_ZEILEN; ++k) in_liste |= icon(TRANSFER_ERSTE_EIGENE + k)->wert1 == gekauft;
    EXPECT_TRUE(in_liste);
}

TEST_F(Transfer, TheMoneyCapRefusesTheStepAndTheClockRunsOut)
{
    const int gekauft = 44, eigener = spieler(1, 19);
    const int mw = Spieler_Get_Marktwert(gekauft), forderung = Global_Get_Spieler_Forderung(gekauft);
    const int erloes = Transfer_Screen_Verkaufserloes(eigener);
    // Money for the value and a little more, but not for the demand.
    Bank_Ueberweisung(1, -1, static_cast<float>(konto() - (mw - erloes + 150000)), BANK_KAT_SONSTIGES, 1, -1);
    // The proceeds count as available money, so the limit is mw + 150000: the first step of 100000
    // fits, the second would need mw + 200000. The demand must lie beyond that second step, or the
    // bid would end in an agreement instead of a refusal.
    ASSERT_LT(mw + 150000, forderung - 100000);
    verhandlung_oeffnen(gekauft, 19);
    knopf(VERHANDLUNG_START);
    bieten_bis_ende();
    ASSERT_TRUE(offen(712)) << "the step beyond the money is refused";
    EXPECT_NE(meldung().find(Screen_Texte[TEXT_TRANSFER_SCREEN][47]), std::string::npos);
    EXPECT_EQ(v().gebot, mw + 100000);
    EXPECT_LE(v().gebot, Transfer_Screen_Verfuegbares_Geld());
    // The clock stands while the message covers the panel: however long it is read, the
    // negotiation goes on with the time it showed.
    const uint32_t gelaufen = jetzt - v().startzeit;
    // The two bids have already used about 400 ms, so another 29800 would pass the 30 seconds if
    // the clock went on behind the message.
    jetzt += 29800;
    frame();
    dialog(713);
    frame();
    EXPECT_EQ(v().zustand, VERHANDLUNG_LAEUFT);
    // The pause is made up by moving startzeit forward, so the difference to jetzt is the time
    // actually negotiated. Later times in this test are therefore set relative to the current
    // startzeit.
    EXPECT_NEAR(static_cast<double>(jetzt - v().startzeit), gelaufen, 100.0);
    EXPECT_EQ(v().einig, 0);

    // 29 seconds later the clock still runs; at 30 it has run out.
    jetzt = v().startzeit + 29000;
    frame();
    EXPECT_EQ(v().zustand, VERHANDLUNG_LAEUFT);
    jetzt = v().startzeit + 30000;
    frame();
    EXPECT_EQ(v().zustand, VERHANDLUNG_BEENDET);
    EXPECT_EQ(v().einig, 0);
    // Without an agreement, ending the negotiation must leave both players and the balance alone;
    // only the negotiation stays used.
    const int vorher = konto();
    knopf(VERHANDLUNG_ENDE);
    EXPECT_FALSE(offen(VERHANDLUNG_PANEL));
    EXPECT_EQ(Spieler_Get_Team(gekauft), 0);
    EXPECT_EQ(Spieler_Get_Team(eigener), 1);
    EXPECT_EQ(konto(), vorher);
    EXPECT_EQ(verhandlungen(), 2);
}

// The scouted player's row is a market row like the others: bought through a
// negotiation, no row is left showing a selection that is no longer held.
TEST_F(Transfer, AfterAnExchangeNoMarketRowShowsASelection)
{
    const int gefunden = 60, eigener = spieler(1, 19);
    Team_Own_Array[1].verhandlungs_spieler = gefunden;
    Transfer_Screen_Oeffnen();
    frame();
    const int zeile = markt_zeile(gefunden);
    ASSERT_EQ(zeile, TRANSFER_ERSTE_MARKT + TRANSFER_MARKT_ZEILEN) << "the scout's row";
    verhandlung_oeffnen(gefunden, 19);
    // The row must show the selection before the purchase, or finding no selected row at the end
    // would mean nothing.
    ASSERT_TRUE(Manager_Icon_Button_Lesen(1, zeile));
    knopf(VERHANDLUNG_START);
    bieten_bis_ende();
    ASSERT_EQ(v().einig, 1);
    knopf(VERHANDLUNG_ENDE);
    ASSERT_EQ(Spieler_Get_Team(gefunden), 1);
    ASSERT_EQ(Spieler_Get_Team(eigener), 0);
    EXPECT_EQ(Transfer_Screen_Ausgewaehlt(), -1);
    for (int k = 0; k <= TRANSFER_MARKT_ZEILEN; ++k)
        EXPECT_FALSE(Manager_Icon_Button_Lesen(1, TRANSFER_ERSTE_MARKT + k)) << k;
}

TEST_F(Transfer, AStepPastTheDemandBeyondTheMoneyIsRefusedNotAgreed)
{
    const int gekauft = 44, eigener = spieler(1, 19);
    const int mw = Spieler_Get_Marktwert(gekauft), forderung = Global_Get_Spieler_Forderung(gekauft);
    const int erloes = Transfer_Screen_Verkaufserloes(eigener);
    // Opened and started with the full balance; the money is only taken away afterwards.
    verhandlung_oeffnen(gekauft, 19);
    knopf(VERHANDLUNG_START);
    // Money just below the demand; the bid one small step below it.
    Bank_Ueberweisung(1, -1, static_cast<float>(konto() - (forderung - 10000 - erloes)), BANK_KAT_SONSTIGES, 1, -1);
    // The remaining balance plus the proceeds of the own player, so exactly 10000 are missing for
    // the demand.
    ASSERT_EQ(Transfer_Screen_Verfuegbares_Geld(), forderung - 10000);
    while (v().gebot + 10000 <= forderung - 10000) {
        jetzt += 200;
        Transfer_Screen_Gebot_Erhoehen(10000);
    }
    // Met exactly only if the demand lies a multiple of 10000 above the opening bid, so this also
    // checks the preparation.
    ASSERT_EQ(v().gebot, forderung - 10000);
    ASSERT_GT(v().gebot, mw);
    jetzt += 200;
    // This step would pass the demand by 90000. Settling at the demand would still cost 10000 more
    // than there is, so the money check must win over the agreement and the bid must stay.
    Transfer_Screen_Gebot_Erhoehen(100000);
    EXPECT_EQ(v().einig, 0);
    EXPECT_EQ(v().gebot, forderung - 10000);
    EXPECT_TRUE(offen(712));
}

TEST_F(Transfer, WalkingAwayCostsTheNegotiationAndMovesNobody)
{
    verhandlung_oeffnen(44, 19);
    knopf(VERHANDLUNG_START);
    jetzt = v().startzeit + 5000;
    frame();
    // Leaving a running negotiation first asks and pauses; only the confirmation further down
    // closes the panel.
    knopf(VERHANDLUNG_ENDE);
    ASSERT_TRUE(offen(712));
    EXPECT_EQ(v().zustand, VERHANDLUNG_PAUSE);
    // The question stops the clock: ten seconds later "no" goes on with 25 left.
    jetzt += 10000;
    frame();
    dialog(714);
    EXPECT_EQ(v().zustand, VERHANDLUNG_LAEUFT);
    EXPECT_NEAR(static_cast<int>(jetzt - v().startzeit), 5000, 200);
    knopf(VERHANDLUNG_ENDE);
    dialog(713);
    EXPECT_FALSE(offen(VERHANDLUNG_PANEL));
    EXPECT_EQ(verhandlungen(), 2);
    EXPECT_EQ(Spieler_Get_Team(44), 0);
    EXPECT_EQ(Spieler_Get_Team(spieler(1, 19)), 1);

    // Leaving before the start costs nothing.
    verhandlung_oeffnen(45, 18);
    // Not started yet, so the panel closes at once without a question and the count stays at 2.
    knopf(VERHANDLUNG_ENDE);
    EXPECT_FALSE(offen(VERHANDLUNG_PANEL));
    EXPECT_EQ(verhandlungen(), 2);
}

TEST_F(Transfer, AFallWaitsASecondStepsDownAndKeepsItsWaitOverTheCard)
{
    // A table of ones: one phase at the market value, one deadline.
    tabelle(1);
    // The phases are drawn while the negotiation opens, so the table of ones must already be set.
    verhandlung_oeffnen(44, 19);
    ASSERT_EQ(v().phasen, 1);
    const int mw = Spieler_Get_Marktwert(44);
    EXPECT_EQ(v().schwellen[0], mw);
    // Copied, because v().forderung falls during the test and the first step is measured against
    // this value.
    const int forderung = v().forderung;
    knopf(VERHANDLUNG_START);
    frame();
    // The opening bid equals the market value and so does the threshold, so the first frame after
    // the start already begins the fall.
    ASSERT_EQ(v().zustand, VERHANDLUNG_FORDERUNG_FAELLT) << "the bid already reaches the only threshold";
    const uint32_t fall = v().fall_start;

    // The card 500 ms into the fall's wait; five seconds later it closes.
    jetzt = fall + 500;
    knopf(VERHANDLUNG_KARTE);
    ASSERT_TRUE(offen(KARTE));
    EXPECT_EQ(v().zustand, VERHANDLUNG_PAUSE);
    jetzt += 5000;
    frame();
    Spieler_Info_Screen_Schliessen();
    frame();
    EXPECT_EQ(v().zustand, VERHANDLUNG_FORDERUNG_FAELLT) << "the fall goes on";
    const int restzeit = static_cast<int>(v().gesamtzeit - (jetzt - v().startzeit));
    // If the five seconds of the card counted, only about 24500 ms would be left.
    EXPECT_GT(restzeit, 29000) << "the card's time does not count";
    // The wait keeps the half second it had left.
    jetzt = v().fall_start + 990;
    // The pause moved fall_start forward as well, so 990 ms after it the one-second wait is not
    // yet over and the demand must be unchanged.
    frame();
    EXPECT_EQ(v().forderung, forderung);
    jetzt = v().fall_start + 1001;
    frame();
    // The first step down is 100000 if the gap to the market value is at least that large,
    // otherwise 10000: a gap of 250000 gives 100000, one of 60000 gives 10000.
    EXPECT_EQ(v().forderung, forderung - (forderung - mw >= 100000 ? 100000 : 10000));
    // No bid is raised here; the demand alone comes down to the opening bid. The 400 frames cover
    // 40.4 seconds, more than the negotiation lasts, so it must end inside the loop one way or the
    // other.
    for (int i = 0; i < 400 && v().zustand != VERHANDLUNG_BEENDET; ++i) {
        jetzt += 101;
        frame();
    }
    EXPECT_EQ(v().einig, 1);
    EXPECT_EQ(v().forderung, mw) << "within 10000 of the bid the deal closes at the bid";
    EXPECT_EQ(v().gebot, mw);
}

TEST_F(Transfer, NotEnoughMoneyForTheValueKeepsThePanelShut)
{
    Bank_Ueberweisung(1, -1, static_cast<float>(konto() + 5000000), BANK_KAT_SONSTIGES, 1, -1);
    // The transfer before this left the account 5000000 in the red, and the proceeds of the own
    // player do not make up for that. A refused opening must not use a negotiation.
    verhandlung_oeffnen(44, 19);
    EXPECT_FALSE(offen(VERHANDLUNG_PANEL));
    EXPECT_TRUE(offen(712));
    EXPECT_EQ(verhandlungen(), 3);
}

// Log of the client's requests, each starting with its id. It lives in a function because the hook
// is a lambda without captures and cannot reach a local variable of the test.
std::vector<std::vector<int>>& anfragen()
{
    static std::vector<std::vector<int>> a;
    return a;
}

TEST_F(Transfer, AClientSendsItsNegotiationsAndBuysThroughTheServer)
{
    verhandlung_oeffnen(44, 19);
    ASSERT_TRUE(offen(VERHANDLUNG_PANEL));
    // Switched only after the panel is open, so the log covers the requests from the start of the
    // negotiation on.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    anfragen().clear();
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        std::vector<int> a{request};
        if (request == Anfrage_Id(Anfrage::SPIELER_TAUSCH_OKAY)) {
            // The arguments must be taken in the order and type in which they are sent: five ints,
            // then the pointer for the answer, where 1 reports the exchange as accepted. Other
            // requests are logged by id alone, since their arguments are of another shape.
            for (int i = 0; i < 5; ++i) a.push_back(va_arg(werte, int));
            *va_arg(werte, int*) = 1;
        }
        anfragen().push_back(a);
        return 0;
    });
    knopf(VERHANDLUNG_START);
    ASSERT_FALSE(anfragen().empty());
    EXPECT_EQ(anfragen().front()[0], Anfrage_Id(Anfrage::TEAM_CLIENT_SEND)) << "the used negotiation goes to the server";
    bieten_bis_ende();
    ASSERT_EQ(v().einig, 1);
    // Copied before the negotiation ends, for the comparison with the price sent.
    const int preis = v().gebot;
    knopf(VERHANDLUNG_ENDE);
    bool gesendet = false;
    for (const auto& a : anfragen())
        if (a[0] == Anfrage_Id(Anfrage::SPIELER_TAUSCH_OKAY)) {
            gesendet = true;
            // The request names team 1, the market as team 0, the player given, the player bought
            // and the agreed price. The hook only answers and moves nobody, so the request itself
            // is checked, not the squads.
            EXPECT_EQ(a, (std::vector<int>{Anfrage_Id(Anfrage::SPIELER_TAUSCH_OKAY), 1, 0, spieler(1, 19), 44, preis}));
        }
    // Without this the loop would also pass if the exchange had never been requested.
    EXPECT_TRUE(gesendet);
}

// Both lists with the longest names of the data: no text runs into the next column.
TEST_F(Transfer, TheLongestNamesStayInTheirColumns)
{
    // Both teams get long names because the screen shows the market list and the squad side by
    // side.
    lange_namen({0, 1});
    Transfer_Screen_Oeffnen();
    // Must exist before the frame, since it watches the texts while they are drawn.
    Spalten_Wache wache;
    frame();
    spalten_pruefen("Transfermarkt");
    bild_sichern("spalten_transfer");
}

} // namespace
