/*
 * Checks the stadium module from creation and pricing through attendance, gate money, match
 * history, building and saving to the server and client paths. The fixture puts known model
 * tables, levels and squads into global state, and the tests build stadiums through bauen and then
 * read the module's results and the bank balances. Expected crowds depend on random draws, so
 * those tests draw the numbers in advance, set the sequence back and let the module draw them
 * again. Stadion_Get_Stadion with 1 as its second argument gives the live element, with 0 a copy,
 * and the tests depend on that difference.
 */
#include "box_capture.h"
#include "club/bank.h"
#include "club/manager.h"
#include "club/stadion.h"
#include "club/stadion_test.h"
#include "club/teamwertung.h"
#include "club_welt.h"
#include "menu/texte.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "platform/io.h"
#include "platform/liste.h"
#include "platform/read_config.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "temp_ordner.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/rangliste_welt.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_test.h"

#include <cstdarg>
#include <cstring>
#include <string>

namespace {

// Clubs 1 and 2 with 20 players of 6 half stars each (strength 120 each); club 3 empty.
// Attendance level 100, normal-price level 20: a match of club 1 against club 2 has a
// strength sum of 120 + 144 = 264, a fair price of 264 / 20 + 20 = 33 and a demand of
// 125 * 264 + 2000 = 35000 before price and comfort.
struct Stadion_Test : Club_Welt {
    // The model table is global and several tests overwrite entries, so SetUp saves it here, loads
    // the standard table and TearDown puts the saved one back.
    Stadion_Modell gemerkt[STADION_MODELLE];
    void SetUp() override
    {
        Club_Welt::SetUp();
        std::memcpy(gemerkt, Stadion_Modelle, sizeof gemerkt);
        std::memcpy(Stadion_Modelle, Stadion_Modelle_Standard, sizeof gemerkt);
        for (int t : {1, 2}) {
            for (int i = 0; i < 20; ++i) {
                // Players 0 and 1 get type 0, and the other 18 fall into three groups of six: i =
                // 2 to 7 gives type 1, 8 to 13 type 2 and 14 to 19 type 3. The type also indexes
                // the row table below.
                const int art = i < 2 ? 0 : 1 + (i - 2) / 6;
                spieler(erster(t) + i, art, 6000);
                // Each in a row of his own type's part, so that no one plays out of position.
                const int16_t zeile[4] = {0, 2, 5, 9};
                Spieler_Struktur_Array[erster(t) + i].raster_y = zeile[art];
                Team_Spielerlisten[t][i] = erster(t) + i;
            }
            Team_Struktur_Array[t].spieleranzahl = 20;
        }
        std::strcpy(Team_Fix_Array[2].name, "Gastverein");
        Stadion_Zuschauer_Level = 100;
        Stadion_Normpreis_Level = 20;
        Stadion_Preisniveau = 100;
        Spiel_Schwierigkeit = 2;
        Stadion_Init();
        Bank_Init();
        spiel.heim = 1;
        spiel.gast = 2;
        spiel.wettbewerb = 5;
    }
    void TearDown() override
    {
        Stadion_DeInit();
        Bank_DeInit();
        std::memcpy(Stadion_Modelle, gemerkt, sizeof gemerkt);
        Stadion_Zuschauer_Level = Stadion_Normpreis_Level = 0;
        Stadion_Preisniveau = 100;
        Rangliste_Free();
        // The history test registers a hook object that lives on its own stack, so the pointer
        // must be gone before another test can call through it.
        Wettbewerb_Tabellen_Hook_Setzen(nullptr);
        Club_Welt::TearDown();
    }
    // A stadium of this capacity (its model and normal comfort follow) and price.
    static Stadion_Daten* bauen(int team, int kapazitaet, int preis, const Stadion_Historie* h = nullptr)
    {
        Stadion_Daten v{};
        std::strcpy(v.name, "Am Wehr");
        v.kapazitaet = kapazitaet;
        v.sitze = kapazitaet;
        EXPECT_TRUE(Stadion_Neu(team, &v, h));
        // Stadion_Neu works out a price of its own, so the wanted price is written afterwards and
        // through the live element. Written to a copy, it would be lost.
        Stadion_Daten* s = Stadion_Get_Stadion(team, 1);
        s->preis = preis;
        return s;
    }
    Spiele_Datensatz spiel{};
};

// Runs without the fixture, so it saves and restores the table itself. It uses EXPECT rather than
// ASSERT, so a failed case still reaches the restore at the end.
TEST(Stadion, NearestModelByMidpoint)
{
    Stadion_Modell gemerkt[STADION_MODELLE];
    std::memcpy(gemerkt, Stadion_Modelle, sizeof gemerkt);
    std::memcpy(Stadion_Modelle, Stadion_Modelle_Standard, sizeof gemerkt);
    struct Fall {
        int kapazitaet, modell;
    } faelle[] = {{20000, 2}, {10000, 1}, {5000, 0}, {100000, 5}, {40000, 3}, {0, 0}, {7750, 0}, {7751, 1}};
    // 7750 still belongs to model 0 and 7751 to model 1, so a capacity exactly on the midpoint
    // goes to the smaller model. 0 and 100000 show that sizes beyond either end take the first and
    // the last model.
    for (const auto& f : faelle) EXPECT_EQ(Stadion_Naechstes_Modell(f.kapazitaet), f.modell) << f.kapazitaet;
    EXPECT_EQ(Stadion_Get_Max_Kapazitaet(2), 32000);
    // An index outside the table, on either side, yields 0 instead of a read past the array.
    EXPECT_EQ(Stadion_Get_Max_Kapazitaet(6), 0);
    EXPECT_EQ(Stadion_Get_Max_Kapazitaet(-1), 0);
    std::memcpy(Stadion_Modelle, gemerkt, sizeof gemerkt);
}

TEST_F(Stadion_Test, NewStadiumsTakeModelComfortAndPrice)
{
    Stadion_Daten* s = bauen(1, 23456, 0);
    // The capacity is cut down to whole thousands, 23456 to 23000, while the seat count below
    // keeps the number it was given.
    EXPECT_EQ(s->kapazitaet, 23000);
    EXPECT_EQ(s->modell, 2);
    EXPECT_EQ(s->komfort, 50);
    EXPECT_STREQ(s->name, "Am Wehr");
    EXPECT_EQ(s->team, 1);
    int sitze = 0, steh = -1;
    EXPECT_TRUE(Stadion_Get_Platzarten(1, &sitze, &steh));
    EXPECT_EQ(sitze, 23456);
    EXPECT_EQ(steh, 0);

    // The price follows the squad: (120 * 2.2 / 20 + 20) * 100 / 100 + 1.
    Stadion_Neu(1, nullptr);
    s = Stadion_Get_Stadion(1, 0);
    EXPECT_EQ(s->kapazitaet, 20000);
    EXPECT_EQ(s->modell, 2);
    EXPECT_EQ(s->komfort, 50);
    EXPECT_EQ(s->preis, 34);
    EXPECT_EQ(Stadion_Get_Historie(s), nullptr);
    // An empty squad, and a league whose value scales the price.
    Stadion_Neu(3, nullptr);
    // With no players the strength part drops out: 0 / 20 + 20 = 20, plus 1 is 21.
    EXPECT_EQ(Stadion_Get_Stadion(3, 0)->preis, 21);
    Team_Fix_Array[1].liga = 4;
    // A lambda without captures, so that it can serve as a plain function pointer. The value comes
    // back through an optional pointer, hence the null check. The club needs a league, set just
    // above, for the value to count.
    Wettbewerb_Grafik_Hook_Setzen([](int, int* wert) {
        if (wert) *wert = 150;
        return 1;
    });
    // The copy serves as the template, since the call replaces the live element of the same club.
    Stadion_Neu(1, Stadion_Get_Stadion(1, 0));
    EXPECT_EQ(Stadion_Get_Stadion(1, 0)->preis, 50); // 33 * 150 / 100 + 1
    // A league without a price of its own (the template's position 5) counts as 100.
    Wettbewerb_Grafik_Hook_Setzen([](int, int* wert) {
        if (wert) *wert = 5;
        return 1;
    });
    Stadion_Neu(1, Stadion_Get_Stadion(1, 0));
    EXPECT_EQ(Stadion_Get_Stadion(1, 0)->preis, 34);
    // The fixture's own TearDown clears the table hook but not this one, so hook and league are
    // put back here.
    Wettbewerb_Grafik_Hook_Setzen(nullptr);
    Team_Fix_Array[1].liga = -1;

    // Seats written through the team record: all seats, capacity with them.
    Team_Wert(TEAM_STADION_SITZPLAETZE, 1, 31000, WRITE);
    EXPECT_EQ(Stadion_Get_Kapazitaet(1), 31000);
    EXPECT_EQ(Team_Wert(TEAM_STADION_STEHPLAETZE, 1, 0, READ), 0);
    Team_String(TEAM_STADION_NAME, 1, "Neues Feld", WRITE);
    EXPECT_STREQ(Stadion_Get_Name(1), "Neues Feld");

    EXPECT_TRUE(Stadion_Loeschen(1));
    EXPECT_EQ(Stadion_Get_Stadion(1, 0), nullptr);
    EXPECT_EQ(Stadion_Get_Kapazitaet(1), 0);
    // A second removal finds nothing and reports false, so callers can tell whether there was a
    // stadium.
    EXPECT_FALSE(Stadion_Loeschen(1));

    Netzwerk_Modus_Setzen(Netzmodus::Client);
    EXPECT_FALSE(Stadion_Neu(1, nullptr));
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    // After this the module refuses to create anything and logs why. TearDown calls Stadion_DeInit
    // once more, so a repeated call has to work.
    Stadion_DeInit();
    Box_Capture cap;
    EXPECT_FALSE(Stadion_Neu(1, nullptr));
    EXPECT_TRUE(cap.logged("Stadion mu\xDF initialisiert werden"));
}

TEST_F(Stadion_Test, RunningCostsAndTheCrowdLevelsDrift)
{
    bauen(1, 23000, 30);
    Stadion_Betriebskosten_Buchen(1);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), -6900);
    Stadion_Betriebskosten_Buchen(3); // no stadium: nothing
    EXPECT_EQ(Bank_Get_Kontostand(3, 0, -1), 0);

    // A value above the ceiling is accepted but held at 200, whereas 50 is refused outright and
    // leaves the level alone.
    EXPECT_TRUE(Stadion_Set_Preisniveau(300));
    EXPECT_EQ(Stadion_Preisniveau, 200);
    EXPECT_FALSE(Stadion_Set_Preisniveau(50));
    int vorher = Stadion_Preisniveau;
    int index = SortMisch_Get_Index();
    for (int i = 0; i < 400; ++i) {
        Stadion_Betriebskosten_Buchen(1);
        // A booking lowers the level by at most one step and never below 100. Whether it falls is
        // random, so after 400 bookings the test asks only for some fall from 200, not for an
        // exact level.
        EXPECT_LE(vorher - Stadion_Preisniveau, 1);
        EXPECT_GE(Stadion_Preisniveau, 100);
        vorher = Stadion_Preisniveau;
    }
    EXPECT_LT(Stadion_Preisniveau, 200);
    // One draw per booking while the level is away from 100, none at 100.
    Stadion_Preisniveau = 100;
    index = SortMisch_Get_Index();
    Stadion_Betriebskosten_Buchen(1);
    EXPECT_EQ(SortMisch_Get_Index(), index);
}

TEST_F(Stadion_Test, AttendanceOverCapacitiesPricesAndRatings)
{
    struct Fall {
        const char* was;
        int kapazitaet, preis, schwierigkeit, niveau;
        bool rangliste;
        float geld;
        // The demand after price and comfort for the draws of the price effect.
        int (*nachfrage)(int r1);
        // Tells whether the module draws a number for the price effect. At exactly the fair price
        // it draws none, and a wrong flag would shift the later draws and with them the expected
        // crowd.
        bool preis_wurf;
        // Range of the second draw, which the balance of club 1 decides: 0 to 10 normally, 6 to 12
        // when deep in debt and 0 to 6 when rich.
        int rnd_von, rnd_bis;
    } faelle[] = {
        {"fairer Preis", 23000, 33, 2, 100, false, 0, [](int) { return 35000 * 100 / 300; }, false, 0, 10},
        {"20 % teurer", 23000, 40, 2, 100, false, 0,
         [](int r1) { return 35000 * (100 - 7 * r1) / 100 * 100 / 300; }, true, 0, 10},
        {"billiger", 23000, 20, 2, 100, false, 0,
         [](int r1) { return 35000 * (100 + 5 * r1) / 100 * 100 / 300; }, true, 0, 10},
        {"kleines Stadion", 5000, 33, 2, 100, false, 0, [](int) { return 35000 * 100 / 300; }, false, 0, 10},
        {"Zuschauerniveau 200", 5000, 33, 2, 200, false, 0, [](int) { return 35000 * 100 / 300; }, false, 0, 10},
        // Difficulty 0: level 120: 150 * 264 + 2000 = 41600, fair price unchanged; the
        // model-3 stadium's comfort holds 29000, so q = 5 * 5 + 100.
        {"leicht", 40000, 33, 0, 100, false, 0, [](int) { return 41600 * 100 / 125; }, false, 0, 10},
        // Difficulty 4: level 85: 106 * 264 + 2000 = 29984, q = 1 * 1 + 100.
        {"schwer", 40000, 33, 4, 100, false, 0, [](int) { return 29984 * 100 / 101; }, false, 0, 10},
        // Rankings: home first (100), away last (40): weight 30, DT 60250, D 42575;
        // the weak guest lowers the fair price to 29, so 33 is 13 % too dear.
        {"Tabelle", 23000, 33, 2, 100, true, 0,
         [](int r1) { return 42575 * (100 - 4 * r1) / 100 * 100 / 300; }, true, 0, 10},
        {"arm", 23000, 33, 2, 100, false, -1e6f, [](int) { return 35000 * 100 / 300; }, false, 6, 12},
        {"reich", 23000, 33, 2, 100, false, 1e7f, [](int) { return 35000 * 100 / 300; }, false, 0, 6},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        bauen(1, f.kapazitaet, f.preis);
        Spiel_Schwierigkeit = f.schwierigkeit;
        Stadion_Preisniveau = f.niveau;
        // Balances are written straight into the block, which gives each case a fresh start
        // whatever the previous one took at the gate.
        Bank_Block.kontostand[1] = f.geld;
        Bank_Block.kontostand[2] = 0;
        if (f.rangliste)
            {
            rangliste_setzen(1, 1, 0, 5);
            for (int t = 2; t < TEAMS; ++t) rangliste_setzen(t, 1, TEAMS - 2, 5);
        }
        else
            Rangliste_Free();

        // Peeks at the random sequence: remember the position, draw what the module is going to
        // draw, then go back. The order must match the module's, the price effect first if there
        // is one and the Rnd draw second, or both sides work with different numbers.
        int index = SortMisch_Get_Index();
        int r1 = 0;
        // Above the fair price the factor comes from 11 to 13, below it from 7 to 10. With r1 =
        // 12, "20 % teurer" keeps 100 - 7 * 12 = 16 percent of 35000, that is 5600, and comfort
        // cuts this to 1866. The ranking case also counts as too dear, though its price is 33,
        // since its fair price is lower.
        if (f.preis_wurf) r1 = f.preis > 33 || f.rangliste ? SortMisch_Zufall(11, 13) : SortMisch_Zufall(7, 10);
        int r = Rnd(f.rnd_von, f.rnd_bis);
        SortMisch_Set_Index(index, 0);

        int kapazitaet = f.kapazitaet / 1000 * 1000;
        // With r = 5 the fair-price case gives 35000 * 100 / 300 = 11666 and then 11666 * 80 / 100
        // = 9332. Each step truncates, so the order of the integer operations matters.
        int erwartet = f.nachfrage(r1) * (r + 75) / 100;
        if (erwartet > kapazitaet) erwartet = kapazitaet;
        // The level is applied after the cap on capacity. In "Zuschauerniveau 200" the 5000 places
        // fill up and are then doubled, so 10000 are expected from a stadium of 5000.
        erwartet = erwartet * f.niveau / 100;
        int zuschauer = Stadion_Zuschauer_Und_Einnahmen(1, &spiel, 100, 0, 0);
        EXPECT_EQ(zuschauer, erwartet);
        EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), static_cast<int>(f.geld) + erwartet * f.preis);
        EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), 0);
    }
}

TEST_F(Stadion_Test, PriceFarAboveTheFairPriceLeavesAFewHundred)
{
    bauen(1, 23000, 200);
    int index = SortMisch_Get_Index();
    // The result is thrown away, but the draw has to happen: the module makes it before it finds
    // the price far too high, and skipping it would shift r and d. With d = 300 and r = 5 the
    // crowd is 300 * 80 / 100 = 240.
    SortMisch_Zufall(11, 13);
    int r = Rnd(0, 10);
    int d = Rnd(250, 350);
    SortMisch_Set_Index(index, 0);
    EXPECT_EQ(Stadion_Zuschauer_Und_Einnahmen(1, &spiel, 100, 0, 1), d * (r + 75) / 100);
    // Only asked: no money moves.
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 0);
}

TEST_F(Stadion_Test, GateMoneySharesAndNeutralVenues)
{
    bauen(1, 23000, 33);
    bauen(3, 9000, 10); // a neutral venue; the home club's price counts
    struct Fall {
        // Venue, then the shares of home and guest club in percent. The 0/0 case has a crowd but
        // pays neither club.
        int ort, heim, gast;
    } faelle[] = {{1, 100, 0}, {1, 50, 50}, {1, 0, 0}, {3, 50, 50}};
    for (const auto& f : faelle) {
        Bank_Block.kontostand[1] = Bank_Block.kontostand[2] = 0;
        int z = Stadion_Zuschauer_Und_Einnahmen(f.ort, &spiel, f.heim, f.gast, 0);
        // Without spectators both balances would be 0 and the share checks below would pass
        // without proving anything.
        ASSERT_GT(z, 0);
        if (f.ort == 3) {
            EXPECT_LE(z, 9000);
        }
        // Multiplied out before dividing, so that only the final amount is truncated. The price is
        // 33 even at venue 3, whose own price is 10.
        EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), f.heim * z * 33 / 100) << f.heim;
        EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), f.gast * z * 33 / 100) << f.gast;
    }
    // A match without teams draws nobody.
    Spiele_Datensatz leer{};
    leer.heim = leer.gast = -1;
    EXPECT_EQ(Stadion_Zuschauer_Und_Einnahmen(1, &leer, 100, 0, 0), 0);
    EXPECT_EQ(Stadion_Zuschauer_Und_Einnahmen(1, nullptr, 100, 0, 0), 0);
}

TEST_F(Stadion_Test, ZeroDivisorsGiveDefinedValues)
{
    // No levels, no strength, a model without normal comfort or minimum capacity.
    Stadion_Normpreis_Level = 0;
    Stadion_Zuschauer_Level = 0;
    // Takes away the values the crowd formula divides by. Only the range of the result is checked,
    // because the point is that a number between 0 and the capacity comes back at all. TearDown
    // restores the table.
    for (auto& m : Stadion_Modelle) {
        m.normkomfort = 0;
        m.min_kapazitaet = 0;
    }
    Stadion_Modelle[2].max_kapazitaet = 0;
    bauen(3, 20000, 20);
    spiel.heim = 3;
    spiel.gast = 3;
    int z = Stadion_Zuschauer_Und_Einnahmen(3, &spiel, 100, 0, 0);
    EXPECT_GE(z, 0);
    EXPECT_LE(z, 20000);
}

TEST_F(Stadion_Test, HistoryOfHomeMatches)
{
    // The hook object must outlive every call made through it, so it stays in scope for the whole
    // test. It places every team in league 5 and maps each competition to itself except 77, which
    // has no root.
    Wettbewerb_Tabellen_Hook h;
    h.von_team = [](int, int) { return 5; };
    h.wurzel = [](int w) { return w == 77 ? -1 : w; };
    Wettbewerb_Tabellen_Hook_Setzen(&h);
    Stadion_Historie leer{};
    // Passing a history, even an empty one, is what gives the stadium one. Without it
    // Stadion_Get_Historie returns null.
    Stadion_Daten* s = bauen(1, 23000, 33, &leer);
    Stadion_Historie* hist = Stadion_Get_Historie(s);
    ASSERT_NE(hist, nullptr);
    for (int c = 1; c < STADION_SLOTS; ++c) EXPECT_EQ(hist->wettbewerb[c], -1);

    Kalender_Set_Tag(12);
    spiel.spieltag = 0x1234;
    spiel.durchgang = 7;
    Stadion_Historie_Eintragen(s, &spiel, 11500, 100);
    EXPECT_EQ(hist->wettbewerb[0], 5);
    EXPECT_EQ(hist->spiele[0], 1);
    EXPECT_EQ(hist->ring_anzahl, 1);
    // The four ring rows hold crowd, income, price and share in percent, all at the same column
    // for one match.
    EXPECT_EQ(hist->ringe[0][0], 11500);
    EXPECT_EQ(hist->ringe[1][0], 11500 * 33);
    EXPECT_EQ(hist->ringe[2][0], 33);
    EXPECT_EQ(hist->ringe[3][0], 100);
    // The round sits above the low 16 bits and the match day in them: 7 << 16 combined with 0x1234
    // is 0x71234.
    EXPECT_EQ(hist->info[0], 0x71234);
    // Use in percent of capacity: 11500 of 23000 places.
    EXPECT_EQ(hist->auslastung, 50);
    EXPECT_EQ(hist->beste_zuschauer[0], 11500);
    EXPECT_EQ(hist->tag[0][0], 12);
    EXPECT_STREQ(hist->gegner[0][0], "Gastverein");
    // The match is entered before it is played, so 0xFF marks a result still open until
    // Stadion_Ergebnis_Eintragen fills it in.
    EXPECT_EQ(hist->ergebnis[0][0][0], 0xFF);

    spiel.heimtore = 3;
    spiel.gasttore = 1;
    Stadion_Ergebnis_Eintragen(&spiel);
    EXPECT_EQ(hist->ergebnis[0][0][0], 3);
    EXPECT_EQ(hist->ergebnis[0][0][1], 1);
    // The same match holds two record entries in this slot, and the result has to reach both.
    EXPECT_EQ(hist->ergebnis[0][1][0], 3);

    // A cup match takes the first free slot; a half share counts half.
    spiel.wettbewerb = 9;
    Stadion_Historie_Eintragen(s, &spiel, 20000, 50);
    EXPECT_EQ(hist->wettbewerb[1], 9);
    EXPECT_EQ(hist->summe_einnahme[1], 20000 * 33 / 2);
    // The cup match counts in its own slot only. The ring takes league matches, so its count stays
    // at 1.
    EXPECT_EQ(hist->ring_anzahl, 1);

    // 46 league matches fill the ring; the next drops the oldest.
    spiel.wettbewerb = 5;
    // These 46 matches follow the one with 11500 spectators, 47 in all for a ring of 46. The first
    // falls out, leaving 1002 at the front and 1047 at the end, while the record list keeps the
    // 11500.
    for (int i = 2; i <= 47; ++i) Stadion_Historie_Eintragen(s, &spiel, 1000 + i, 100);
    EXPECT_EQ(hist->ring_anzahl, 46);
    EXPECT_EQ(hist->ringe[0][0], 1002);
    EXPECT_EQ(hist->ringe[0][45], 1047);
    EXPECT_EQ(hist->spiele[0], 47);
    EXPECT_EQ(hist->beste_zuschauer[0], 11500);

    // The gate-money path enters the history when the club plays at home.
    int vorher = hist->spiele[0];
    Stadion_Zuschauer_Und_Einnahmen(1, &spiel, 100, 0, 0);
    EXPECT_EQ(hist->spiele[0], vorher + 1);
    bauen(3, 9000, 10);
    // Club 1 is the home side but the venue belongs to club 3, so nothing is added to the history
    // of club 1.
    Stadion_Zuschauer_Und_Einnahmen(3, &spiel, 100, 0, 0);
    EXPECT_EQ(hist->spiele[0], vorher + 1);

    // The copy carries its own history; re-creating from it keeps the records.
    Stadion_Daten* k = Stadion_Get_Stadion(1, 0);
    ASSERT_NE(Stadion_Get_Historie(k), nullptr);
    EXPECT_NE(Stadion_Get_Historie(k), hist);
    // The old stadium is replaced here, so hist must not be read any more. The new one takes over
    // the records but starts with no matches counted and its cup slots free.
    ASSERT_TRUE(Stadion_Neu(1, k));
    Stadion_Historie* neu = Stadion_Get_Historie(Stadion_Get_Stadion(1, 1));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->beste_zuschauer[0], 11500);
    EXPECT_EQ(neu->spiele[0], 0);
    EXPECT_EQ(neu->wettbewerb[1], -1);
}

TEST_F(Stadion_Test, SaveAndLoadRoundTrip)
{
    Stadion_Historie h{};
    h.beste_zuschauer[0] = 4242;
    std::strcpy(h.gegner[0][0], "Altverein");
    bauen(1, 23000, 33, &h);
    bauen(2, 9000, 12);
    Stadion_Preisniveau = 140;
    // Copied by value, because Stadion_Init below empties the list before the comparison.
    Stadion_Daten a = *Stadion_Get_Stadion(1, 0);
    Stadion_Daten b = *Stadion_Get_Stadion(2, 0);

    Temp_Ordner ordner;
    std::string pfad = ordner.path("stadion_spielstand.bin");
    FILE* f = IO_Open_Write(pfad.c_str());
    ASSERT_NE(f, nullptr);
    IO_Begin_Write_Scrambled(f);
    ASSERT_TRUE(Stadion_Write_Bin_Block(f));
    IO_End_Write_Scrambled(f);
    f = IO_Close(f);

    Stadion_Init();
    // Set to another value than the saved 140, so that the check shows the level really comes from
    // the file.
    Stadion_Preisniveau = 100;
    f = IO_Open_Read(pfad.c_str());
    IO_Begin_Read_Scrambled(f);
    ASSERT_TRUE(Stadion_Read_Bin_Block(f));
    EXPECT_EQ(IO_End_Read_Scrambled(f), 0);
    f = IO_Close(f);
    EXPECT_EQ(Stadion_Preisniveau, 140);
    EXPECT_EQ(std::memcmp(Stadion_Get_Stadion(1, 0), &a, sizeof a), 0);
    EXPECT_EQ(std::memcmp(Stadion_Get_Stadion(2, 0), &b, sizeof b), 0);
    Stadion_Historie* hist = Stadion_Get_Historie(Stadion_Get_Stadion(1, 1));
    ASSERT_NE(hist, nullptr);
    EXPECT_EQ(hist->beste_zuschauer[0], 4242);
    EXPECT_STREQ(hist->gegner[0][0], "Altverein");
    // A stadium saved without a history comes back without one, not with an empty one.
    EXPECT_EQ(Stadion_Get_Historie(Stadion_Get_Stadion(2, 1)), nullptr);
}

// A stadium is found by its club after every change of the list: replaced, removed, the
// module set up again, a game loaded, and with other lists changing in between.
TEST_F(Stadion_Test, LookupsFollowEveryChangeOfTheList)
{
    const auto kapazitaet = [](int team) { return Stadion_Get_Kapazitaet(team); };
    bauen(1, 23000, 33);
    bauen(2, 9000, 12);
    EXPECT_EQ(kapazitaet(1), 23000);
    EXPECT_EQ(kapazitaet(2), 9000);
    EXPECT_EQ(kapazitaet(3), 0);
    EXPECT_EQ(kapazitaet(-1), 0);
    // A club number far past any in the list must be answered with null, not with a read outside
    // whatever the lookup uses.
    EXPECT_EQ(Stadion_Get_Stadion(1 << 20, 1), nullptr);

    bauen(1, 41000, 30); // the old element is released
    EXPECT_EQ(kapazitaet(1), 41000);
    bauen(3, 5000, 10); // a club past the last one found so far
    EXPECT_EQ(kapazitaet(3), 5000);
    ASSERT_TRUE(Stadion_Loeschen(2));
    EXPECT_EQ(Stadion_Get_Stadion(2, 1), nullptr);
    EXPECT_EQ(kapazitaet(3), 5000);

    Temp_Ordner ordner;
    const std::string pfad = ordner.path("stadion_index.bin");
    FILE* f = IO_Open_Write(pfad.c_str());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Stadion_Write_Bin_Block(f));
    f = IO_Close(f);

    Stadion_Init();
    EXPECT_EQ(Stadion_Get_Stadion(1, 1), nullptr);
    EXPECT_EQ(Stadion_Get_Stadion(3, 1), nullptr);
    // Another list linking and unlinking elements meanwhile.
    Liste_Element andere;
    Liste_Init(&andere);
    int wert = 7;
    ASSERT_NE(Liste_Insert(&andere, nullptr, &wert, sizeof wert, 1), nullptr);
    // Club 2 was removed before the file was written, so this new stadium is missing from it and
    // has to vanish when the file is loaded.
    bauen(2, 12000, 15);
    Liste_Delete_All(&andere);
    EXPECT_EQ(kapazitaet(2), 12000);

    f = IO_Open_Read(pfad.c_str());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Stadion_Read_Bin_Block(f));
    f = IO_Close(f);
    EXPECT_EQ(kapazitaet(1), 41000);
    EXPECT_EQ(kapazitaet(3), 5000);
    // Loading replaces the whole list.
    EXPECT_EQ(Stadion_Get_Stadion(2, 1), nullptr);
}

TEST_F(Stadion_Test, ModelKeysOfTheGlobalParameters)
{
    Box_Capture cap;
    // Values out of range are pulled to the nearest limit: 2000 to 1000, 0 to 1 and 200000 to
    // 150000. The first PLATZKOSTEN comes before any model is chosen, so it changes no model and
    // raises the message checked at the end. STADION_MODELL_3 counts from one and means index 2.
    std::string text = "STADION_ZUSCHAUER_LEVEL 2000\r\nSTADION_NORMPREIS_LEVEL 0\r\nPLATZKOSTEN 5\r\n"
                       "STADION_MODELL_3\r\nMIN_KAPAZITAET 200000\r\nNORMKOMFORT 70\r\nPLATZKOSTEN 444\r\n";
    ASSERT_TRUE(Read_Config_Open_MemBlock(text.data(), static_cast<int>(text.size()), 6, 0, -1));
    // The reader signals the end with an empty string. Every key must be reported as known,
    // including the PLATZKOSTEN that cannot be applied.
    for (const char* key; *(key = Read_Config_Next_Entry(nullptr, true));) EXPECT_TRUE(News_Global_Cfg_Befehl(key));
    Read_Config_Close();
    EXPECT_EQ(Stadion_Zuschauer_Level, 1000);
    EXPECT_EQ(Stadion_Normpreis_Level, 1);
    EXPECT_EQ(Stadion_Modelle[2].min_kapazitaet, 150000);
    EXPECT_EQ(Stadion_Modelle[2].normkomfort, 70);
    EXPECT_EQ(Stadion_Modelle[2].platzkosten, 444);
    EXPECT_EQ(Stadion_Modelle[0].platzkosten, 100);
    ASSERT_FALSE(Box_Capture::boxes().empty());
    EXPECT_NE(Box_Capture::boxes()[0].text.find("Kein Stadion initialisiert"), std::string::npos);
}

// ------------------------------------------------------------------ building and the server

TEST_F(Stadion_Test, BuildingIsPaidAndKeptInsideTheModel)
{
    Team_Manager[1] =
        static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(33848, reinterpret_cast<const void*>(&bauen), 0));
    Bank_Konto_Eroeffnen(1, 30000000, 0);
    bauen(1, 20000, 33); // model 2, comfort 50
    Stadion_Modelle[2].platz_baupreis = 800000;
    Stadion_Modelle[3].platz_baupreis = 1500000;
    // 4000 more places at 800000 per 1000 and 10 percent comfort at 50000.
    EXPECT_EQ(Stadion_Baukosten(Stadion_Get_Stadion(1, 0), 2, 60, 24000), 3200000 + 500000);
    EXPECT_TRUE(Stadion_Bauen(1, 2, 60, 24000, 40));
    Stadion_Daten* s = Stadion_Get_Stadion(1, 0);
    EXPECT_EQ(s->kapazitaet, 24000);
    EXPECT_EQ(s->sitze, 24000);
    EXPECT_EQ(s->komfort, 60);
    EXPECT_EQ(s->preis, 40);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 30000000 - 3700000);
    // An exact comparison works here because a float holds whole numbers up to 2^24 = 16777216
    // without loss.
    EXPECT_EQ(Bank_Get_Periodensumme(1, 0, BANK_KAT_STADIONBAU), 3700000.0f);
    // The next model costs its building price alone: it starts at its smallest size and
    // normal comfort (25000, 60), whatever the old stadium had.
    EXPECT_EQ(Stadion_Baukosten(Stadion_Get_Stadion(1, 0), 3, 60, 25000), 12000000);
    EXPECT_TRUE(Stadion_Bauen(1, 3, 60, 25000, 40));
    EXPECT_EQ(Stadion_Get_Stadion(1, 0)->modell, 3);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 30000000 - 3700000 - 12000000);
    // Less comfort and a lower price cost nothing; 2000 places taken out cost 50 each.
    EXPECT_TRUE(Stadion_Bauen(1, 3, 10, 25000, 5));
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 30000000 - 3700000 - 12000000);
    EXPECT_FALSE(Stadion_Bauen(1, 3, 10, 23000, 5)) << "below the model's smallest size";
    // 2000 more places at 1500000 per 1000 cost 3000000, and taking them out again costs 2000 * 50
    // = 100000. The refused request before this one costs nothing, so 11200000 are left.
    EXPECT_TRUE(Stadion_Bauen(1, 3, 10, 27000, 5));
    EXPECT_TRUE(Stadion_Bauen(1, 3, 10, 25000, 5));
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 30000000 - 3700000 - 12000000 - 3000000 - 100000);
}

// Gives clubs 1 and 2 a manager, an account of 2000000 and a stadium each, then switches to server
// mode with club 1 as the club of the current session. Base SetUp must come first, since it loads
// the model table whose price is changed here.
struct Stadion_Server_Test : Stadion_Test {
    void SetUp() override
    {
        Stadion_Test::SetUp();
        for (int t : {1, 2}) {
            Team_Manager[t] = static_cast<Manager_Struktur*>(
                W32_Memory_H_Alloc_Fill(33848, reinterpret_cast<const void*>(&bauen), 0));
            Bank_Konto_Eroeffnen(t, 2000000, 0);
            bauen(t, 20000, 33);
        }
        Stadion_Modelle[2].platz_baupreis = 20000;
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        Internet_Sitzung.aktuelles_team = 1;
    }
};

TEST_F(Stadion_Server_Test, WriteRequestsAreCheckedAndPaid)
{
    struct Fall {
        const char* was;
        int team, modell, komfort, kapazitaet, preis;
    } verboten[] = {
        {"fremder Verein", 2, 2, 50, 21000, 33},
        {"Kapazitaet ueber dem Modell", 1, 2, 50, 120000, 33},
        {"Kapazitaet unter dem Modell", 1, 2, 50, 1000, 33},
        {"zwei Modelle auf einmal", 1, 4, 50, 40000, 33},
        {"Komfort ueber 100", 1, 2, 150, 20000, 33},
        {"negativer Komfort", 1, 2, -5, 20000, 33},
        {"Preis 0", 1, 2, 50, 20000, 0},
        {"negativer Preis", 1, 2, 50, 20000, -20},
        {"nicht bezahlbar", 1, 2, 100, 20000, 33}, // 50 percent comfort at 50000
        {"teurer als die Bank prueft", 1, 3, 60, 35000, 33}, // 15000 places at 50000: 7.6e8
    };
    Stadion_Daten vorher = *Stadion_Get_Stadion(1, 0);
    for (const auto& f : verboten) {
        EXPECT_FALSE(Stadion_Internet_Server_Schreibe_Werte(f.team, f.modell, f.komfort, f.kapazitaet, f.preis))
            << f.was;
        // Comparing the whole record shows that a refused request leaves no field half written.
        EXPECT_EQ(std::memcmp(Stadion_Get_Stadion(1, 0), &vorher, sizeof vorher), 0) << f.was;
    }
    EXPECT_EQ(Stadion_Get_Stadion(2, 0)->kapazitaet, 20000);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 2000000);

    // 1000 more places at 20000 per 1000 cost 20000. The new ticket price is free.
    EXPECT_TRUE(Stadion_Internet_Server_Schreibe_Werte(1, 2, 50, 21000, 45));
    EXPECT_EQ(Stadion_Get_Stadion(1, 0)->kapazitaet, 21000);
    EXPECT_EQ(Stadion_Get_Stadion(1, 0)->preis, 45);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 2000000 - 20000);

    EXPECT_TRUE(Stadion_Internet_Server_Schreibe_Werte_Ohne(1));
    EXPECT_FALSE(Stadion_Internet_Server_Schreibe_Werte_Ohne(3));
    void* block = nullptr;
    int laenge = 0;
    // Reading another club's stadium is allowed, unlike writing to it. The block belongs to the
    // caller, who releases it with W32_Memory_H_Free.
    EXPECT_TRUE(Stadion_Internet_Server_Send_Stadion(2, &block, &laenge));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(laenge, 4 + 24 + 64 + 4);
    W32_Memory_H_Free(block);
}

} // namespace

namespace {

// The read hook is a lambda without captures and cannot see the test's locals, so the block and
// the request counter live in function statics. Returning references lets the test set them
// directly.
void*& server_block()
{
    static void* b = nullptr;
    return b;
}
int& anfragen_1015()
{
    static int n = 0;
    return n;
}

TEST_F(Stadion_Test, AClientFetchesStadiumsAndCachesItsOwn)
{
    bauen(2, 9000, 12);
    void* block = nullptr;
    int laenge = 0;
    // The server's answer is made before the switch to client mode, while the stadium is still in
    // the local list.
    ASSERT_TRUE(Stadion_Internet_Server_Send_Stadion(2, &block, &laenge));
    server_block() = block;
    Stadion_Client_Init();
    anfragen_1015() = 0;
    Internet_Client_Read_Hook_Setzen([](int id, const char*, va_list werte) {
        if (id != 1015) return 0;
        ++anfragen_1015();
        void** ziel = va_arg(werte, void**);
        W32_Memory_Block kopf;
        // The allocator knows the size of the block, so no length has to be passed along. Each
        // request gets a fresh copy, which leaves the original intact for the next one.
        W32_Memory_H_Info(server_block(), &kopf);
        *ziel = W32_Memory_H_Alloc(kopf.user_size, reinterpret_cast<const void*>(&server_block));
        std::memcpy(*ziel, server_block(), kopf.user_size);
        return 1;
    });
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Team_Globale.aktives_team = 2;
    Stadion_Daten* s = Stadion_Get_Stadion(2, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kapazitaet, 9000);
    EXPECT_EQ(s->preis, 12);
    // The own stadium stays cached until it is marked stale.
    Stadion_Get_Stadion(2, 1);
    EXPECT_EQ(anfragen_1015(), 1);
    Stadion_Set_Cache_Ungueltig();
    Stadion_Get_Stadion(2, 1);
    EXPECT_EQ(anfragen_1015(), 2);
    // Another club's stadium is fetched every time.
    Team_Globale.aktives_team = 1;
    // Both calls ask the server again, which takes the counter from 2 to 4. The club is the same
    // as before; only the active team has changed.
    Stadion_Get_Stadion(2, 1);
    Stadion_Get_Stadion(2, 1);
    EXPECT_EQ(anfragen_1015(), 4);
    // The hook reads the server block, so it is removed before the block is freed.
    Internet_Client_Read_Hook_Setzen(nullptr);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    W32_Memory_H_Free(server_block());
}

} // namespace
