// The archive of final tables: the compact form's size, a table read back as it was
// archived, a second table of a year under the next year, 21 years kept, and damaged
// forms refused.
#include "tabellen_welt.h"

#include "platform/liste.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/statistik_test.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tests the archive of final tables at two levels: packing a table into 16-bit words and back, and
// storing it in a list under a key of year and competition. The tests share the table t, which is
// either filled with made-up values or computed from played matches, then packed or archived, read
// into a second table and compared field by field. The calendar supplies the year an entry is
// stored under, so it has to be set before a table is archived.
struct Archiv_Test : Tabellen_Welt {
    Wettbewerb_Tabelle t{};

    static void heute(int jahr)
    {
        const Datum d = *Kalender_Tag_Zu_Datum(Kalender_Datum_Zu_Tag(1, 6, jahr), 0);
        Kalender_Init(&d);
        // A fatal assertion ends this helper, not the test that called it.
        ASSERT_EQ(Kalender_Get_Datum()->jahr, jahr);
    }

    // A table of n teams with values in every field the archive keeps.
    void fuellen(int n, int spieltage)
    {
        // The packing call is given no matchday count, so the competition's record has to hold it
        // before t is packed.
        Wettbewerb_Rec(T_LIGA)->spieltage = spieltage;
        std::memset(&t, 0, sizeof t);
        // A result of -1 marks a matchday without one. The entries skipped below keep it, so the
        // round trip covers gaps as well.
        for (int16_t& e : t.ergebnis) e = -1;
        t.wettbewerb = T_LIGA;
        t.anzahl = n;
        for (int j = 0; j < n; ++j) {
            // This gives each place once as long as n is not a multiple of 7; six teams get 0, 1,
            // 2, 3, 4, 5 and eighteen get 0, 7, 14, 3 and so on.
            t.reihenfolge[j] = (j * 7) % n;
            // A previous order may be -1, unlike the order itself, where the damaged forms below
            // have -1 refused.
            t.vorher[j] = j == 0 ? -1 : (j * 5) % n;
            t.teams[j] = 100 + j;
            for (int k = 0; k < TABELLE_TEILE; ++k) {
                // The formulas differ so that swapped fields show up: team 5 in part 1 gets 6
                // matches, 16 points, 11 goals and 3 against.
                t.spiele[k][j] = j + k;
                t.punkte[k][j] = 3 * j + k;
                t.tore[k][j] = 2 * j + k;
                t.gegentore[k][j] = j / 2 + k;
            }
            for (int l = 0; l < spieltage; ++l) {
                if ((j + l) % 5 == 4) continue;
                // Each matchday takes a row of 24 slots however many teams play, so team 2 on
                // matchday 3 is at 74, with result 5 % 3 = 2.
                t.ergebnis[l * 24 + j] = static_cast<int16_t>((j + l) % 3);
                t.heim[l * 24 + j] = static_cast<uint8_t>((j * l) % 2);
            }
        }
    }

    static void gleich(const Wettbewerb_Tabelle& a, const Wettbewerb_Tabelle& b, int spieltage)
    {
        // Fatal, because the loops below run over this count.
        ASSERT_EQ(a.anzahl, b.anzahl);
        EXPECT_EQ(a.wettbewerb, b.wettbewerb);
        for (int j = 0; j < a.anzahl; ++j) {
            EXPECT_EQ(a.reihenfolge[j], b.reihenfolge[j]) << j;
            EXPECT_EQ(a.vorher[j], b.vorher[j]) << j;
            EXPECT_EQ(a.teams[j], b.teams[j]) << j;
            for (int k = 0; k < TABELLE_TEILE; ++k) {
                EXPECT_EQ(a.spiele[k][j], b.spiele[k][j]);
                EXPECT_EQ(a.punkte[k][j], b.punkte[k][j]);
                EXPECT_EQ(a.tore[k][j], b.tore[k][j]);
                EXPECT_EQ(a.gegentore[k][j], b.gegentore[k][j]);
            }
            for (int l = 0; l < spieltage; ++l) {
                EXPECT_EQ(a.ergebnis[l * 24 + j], b.ergebnis[l * 24 + j]) << j << "/" << l;
                EXPECT_EQ(a.heim[l * 24 + j], b.heim[l * 24 + j]) << j << "/" << l;
            }
        }
    }
};

} // namespace

TEST_F(Archiv_Test, AnEighteenTeamLeagueOfThirtyFourMatchdaysTakes388Words)
{
    fuellen(18, 34);
    std::vector<int16_t> worte(STATISTIK_TABELLE_MAX_WORTE);
    // The capacity is counted in words but the size returned is in bytes: 388 * 2 = 776.
    EXPECT_EQ(Statistik_Tabelle_Packen(&t, worte.data(), STATISTIK_TABELLE_MAX_WORTE), 776);
    EXPECT_EQ(worte[0], T_LIGA);
    EXPECT_EQ(worte[1], 18);
    EXPECT_EQ(Statistik_Tabelle_Packen(&t, worte.data(), 387), 0) << "a buffer one word short";
    Wettbewerb_Tabelle zurueck{};
    // The length here is in bytes. The refused call above was handed the same buffer, so this also
    // needs it to have left the packed words intact.
    EXPECT_EQ(Statistik_Tabelle_Entpacken(&zurueck, worte.data(), 776), 776);
    gleich(t, zurueck, 34);
    // An unknown competition packs to nothing.
    t.wettbewerb = 99;
    EXPECT_EQ(Statistik_Tabelle_Packen(&t, worte.data(), STATISTIK_TABELLE_MAX_WORTE), 0);
}

TEST_F(Archiv_Test, AComputedFinalTableComesBackFromTheArchive)
{
    heute(2012);
    starten(T_LIGA, {1, 2, 3, 4});
    plan(T_LIGA, 1, 4, 3, 1);
    // Each row is home team, away team and their goals, two rows to a matchday. Team 1 wins twice
    // for 6 points, team 3 has 5, team 2 has 4 and team 4 has 1, hence the order 1, 3, 2, 4 below.
    const int ergebnisse[6][4] = {{1, 2, 2, 0}, {3, 4, 1, 1}, {3, 1, 1, 0}, {4, 2, 1, 3}, {1, 4, 3, 0}, {2, 3, 2, 2}};
    for (int i = 0; i < 6; ++i)
        spiel(T_LIGA, i / 2, 0, i % 2, ergebnisse[i][0], ergebnisse[i][1], ergebnisse[i][2], ergebnisse[i][3]);
    rechnen(t, T_LIGA, -1, 2);
    ASSERT_TRUE(Statistik_Tabelle_Archivieren(&t));

    Wettbewerb_Tabelle zurueck{};
    zurueck.flags = 77; // fields outside the archive keep what the caller put there
    // Year and competition must both match an entry; each of these two lookups gets one of them
    // wrong.
    EXPECT_FALSE(Statistik_Tabelle_Aus_Archiv(&zurueck, T_LIGA, 2011));
    EXPECT_FALSE(Statistik_Tabelle_Aus_Archiv(&zurueck, T_ZWEI, 2012));
    ASSERT_TRUE(Statistik_Tabelle_Aus_Archiv(&zurueck, T_LIGA, 2012));
    gleich(t, zurueck, 3);
    EXPECT_EQ(zurueck.flags, 77);
    EXPECT_EQ(reihe(zurueck), (std::vector<int>{1, 3, 2, 4}));

    // The same competition again this year: stored under the next year.
    t.punkte[0][0] = 99;
    ASSERT_TRUE(Statistik_Tabelle_Archivieren(&t));
    // The 99 points tell the second table from the first, whose entry for 2012 must still give 6.
    ASSERT_TRUE(Statistik_Tabelle_Aus_Archiv(&zurueck, T_LIGA, 2013));
    EXPECT_EQ(zurueck.punkte[0][0], 99);
    ASSERT_TRUE(Statistik_Tabelle_Aus_Archiv(&zurueck, T_LIGA, 2012));
    EXPECT_EQ(zurueck.punkte[0][0], 6);
    // New entries come first.
    EXPECT_EQ(Liste_First_Element(Statistik_Get_Tabellenarchiv())->key, 2013 * 1200 + T_LIGA);

    // A competition the game no longer knows: its number and size only.
    Wettbewerb_Rec(T_LIGA)->name[0] = 0;
    Wettbewerb_Tabelle fremd{};
    ASSERT_TRUE(Statistik_Tabelle_Aus_Archiv(&fremd, T_LIGA, 2012));
    EXPECT_EQ(fremd.wettbewerb, T_LIGA);
    EXPECT_EQ(fremd.anzahl, 4);
    // The archived entry has 6 points here, so the 0 shows that the values per team were not read,
    // although the call succeeds.
    EXPECT_EQ(fremd.punkte[0][0], 0);
}

TEST_F(Archiv_Test, TwentyOneYearsOfACompetitionAreKept)
{
    Liste_Element* archiv = Statistik_Get_Tabellenarchiv();
    for (int jahr = 2009; jahr <= 2030; ++jahr) {
        // One byte of content is enough, as the entries are looked up by key and not unpacked
        // here.
        Liste_Insert(archiv, nullptr, "x", 1, jahr * 1200 + T_LIGA);
        Liste_Insert(archiv, nullptr, "y", 1, jahr * 1200 + T_ZWEI);
    }
    // No entry exists for 2031 yet, so the new table goes under that year and not the next.
    heute(2031);
    fuellen(4, 3);
    ASSERT_TRUE(Statistik_Tabelle_Archivieren(&t));
    for (int jahr = 2009; jahr <= 2031; ++jahr) {
        // 2031 and the 20 years before it stay, so 2009 and 2010 go. The other competition keeps
        // all its 22 entries, since archiving a table thins out its own competition alone.
        EXPECT_EQ(Liste_Find_Key(archiv, jahr * 1200 + T_LIGA) != nullptr, jahr >= 2011) << jahr;
        EXPECT_EQ(Liste_Find_Key(archiv, jahr * 1200 + T_ZWEI) != nullptr, jahr <= 2030) << jahr;
    }
}

TEST_F(Archiv_Test, DamagedCompactFormsAreRefusedAndLeaveTheTableAlone)
{
    fuellen(6, 10);
    std::vector<int16_t> gut(STATISTIK_TABELLE_MAX_WORTE);
    const int bytes = Statistik_Tabelle_Packen(&t, gut.data(), STATISTIK_TABELLE_MAX_WORTE);
    // With nothing packed, the refusals below would prove nothing.
    ASSERT_GT(bytes, 0);
    struct Fall {
        const char* was;
        int wort, wert, laenge;
    };
    // Six teams have orders 0 to 5, so 6 is the first value past the table. The last two cases
    // write back the T_LIGA that word 0 already holds, so just their lengths are wrong; 2 bytes
    // end before the count in word 1.
    for (const Fall& f : {Fall{"129 teams", 1, 129, bytes}, Fall{"-1 teams", 1, -1, bytes},
                          Fall{"an order past the table", 2, 6, bytes}, Fall{"a negative order", 2 + 15, -1, bytes},
                          Fall{"a previous order past the table", 3, 6, bytes}, Fall{"one word short", 0, T_LIGA, bytes - 2},
                          Fall{"no room for the count", 0, T_LIGA, 2}}) {
        // A fresh copy for each case keeps the damage from adding up.
        std::vector<int16_t> w = gut;
        w[static_cast<size_t>(f.wort)] = static_cast<int16_t>(f.wert);
        Wettbewerb_Tabelle ziel{};
        // The 42 would be overwritten if the count were stored before the whole form had been
        // checked.
        ziel.anzahl = 42;
        EXPECT_EQ(Statistik_Tabelle_Entpacken(&ziel, w.data(), f.laenge), 0) << f.was;
        EXPECT_EQ(ziel.anzahl, 42) << f.was;
    }
    // An archive entry whose packed block is damaged does not read.
    Liste_Insert(Statistik_Get_Tabellenarchiv(), nullptr, "kaputt", 6, 2020 * 1200 + T_LIGA);
    Wettbewerb_Tabelle ziel{};
    // The key matches the entry inserted above, so the failure comes from its contents and not
    // from a missing year.
    EXPECT_FALSE(Statistik_Tabelle_Aus_Archiv(&ziel, T_LIGA, 2020));
}
