/*
 * Tests how a club's players get their slots, their cells on the pitch grid and their starter or
 * bench flags, and what strength a player loses out of position. Players, clubs, the drag state
 * and the network mode are globals, so a test first fills a squad and usually a formation table,
 * then calls the function and reads the same globals back. Slots 0 to 10 are the eleven, 11 to 16
 * the bench, and higher ones the reserves. A formation is 22 numbers, eleven columns followed by
 * eleven rows, so slot n has its row at index 11 + n. Functions that draw at random are run from
 * many set starting points of the draw sequence.
 */
#include "aufstellung_welt.h"
#include "box_capture.h"
#include "club/manager.h"
#include "club/teamspieler.h"
#include "menu/texte.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news.h"
#include "season/news_test.h"
#include "club/aufstellung_test.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

using Aufstellung_Test = Aufstellung_Welt;

// Types run from 0 for a goalkeeper to 3 for a forward, and rows fall into the same four classes.
// An outfield player loses two half stars per class of distance; moving into or out of goal costs
// 80 % instead.
TEST_F(Aufstellung_Test, PositionDeductionByRowSlotAndType)
{
    struct Fall {
        // Strength is stored in thousandths of a half star, so 6 here becomes 6000 for the player,
        // while the deduction is counted in whole half stars.
        int art, zeile, platz, halbsterne, abzug;
    };
    const Fall faelle[] = {
        {1, 9, 0, 6, 4},   // defender in attack: 2 x |3 - 1|
        {3, 0, 10, 10, 8}, // forward in goal: 80 % of his half stars
        {0, 5, 3, 7, 5},   // goalkeeper in midfield: 80 % of 7, truncated
        {3, 9, 11, 9, 0},  // a substitute plays nowhere
        {2, 5, 4, 8, 0},   // midfielder in midfield
        {2, 2, 4, 8, 2},   // midfielder in defence
        {1, 11, 4, 8, 2},  // a row off the grid counts as midfield
        {0, 0, 10, 8, 0},
    };
    const int p = erster(1);
    for (const Fall& f : faelle) {
        spieler(p, f.art, f.halbsterne * 1000);
        Spieler_Struktur_Array[p].raster_y = static_cast<int16_t>(f.zeile);
        Spieler_Struktur_Array[p].aufstellungsplatz = static_cast<int8_t>(f.platz);
        EXPECT_EQ(Spieler_Get_Positionsabzug(p, 0), f.abzug) << f.art << " row " << f.zeile << " slot " << f.platz;
        // The reduced strength must agree with the deduction: the defender in attack has 6 - 4 = 2
        // half stars left, the goalkeeper in midfield 7 - 5 = 2. The lower bound of 0 is not
        // reached by these cases.
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE_MIT_ABZUG, p, 0, READ), std::max(0, f.halbsterne - f.abzug));
    }
}

// Cells go by rank, not by the slot number itself. In the last list the sorted slots begin 1, 10,
// 10, 10, 11, so a player with slot 17 still comes eleventh and gets a cell, while 18 and 19 get
// none.
TEST_F(Aufstellung_Test, TheElevenTakeTheCellsInSlotOrderEqualSlotsInSquadOrder)
{
    // Slots as a squad can hold them before a line-up is built: some shared, some out of order.
    const std::vector<std::vector<int>> faelle = {
        {3, 3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 12},
        {5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 19, 19},
        {19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 10, 10, 1},
    };
    const int formation = 2;
    for (const auto& plaetze : faelle) {
        const std::vector<int> p = squad(1, std::vector<int>(plaetze.size(), 2));
        standard_tabelle(1, formation);
        for (int i = 0; i < AUFSTELLUNG_ELF; ++i) {
            // Made-up cells whose row equals the slot number, so the row a player receives tells
            // which cell he took. The columns repeat after 7 and could not do that alone.
            Team_Own_Array[1].formationen[formation][i] = static_cast<int16_t>(i % 7);
            Team_Own_Array[1].formationen[formation][11 + i] = static_cast<int16_t>(i);
        }
        std::vector<std::pair<int, size_t>> ordnung; // slot, place in the squad list
        for (size_t i = 0; i < p.size(); ++i) {
            Spieler_Struktur_Array[p[i]].aufstellungsplatz = static_cast<int8_t>(plaetze[i]);
            // Row -1 marks a player as unplaced. Without it a row left from the previous list
            // could pass for a cell given in this one.
            Spieler_Struktur_Array[p[i]].raster_y = -1;
            ordnung.emplace_back(plaetze[i], i);
        }
        // Pairs compare by slot first and then by squad index, which gives the required order for
        // shared slots. In the first list the three players with slot 3 rank 3, 4 and 5 in squad
        // order.
        std::sort(ordnung.begin(), ordnung.end());
        Aufstellung_Positionen_Setzen(1);
        for (size_t rang = 0; rang < ordnung.size(); ++rang) {
            const int s = p[ordnung[rang].second];
            const int i = static_cast<int>(rang);
            if (i < AUFSTELLUNG_ELF) {
                EXPECT_EQ(spalte(s), i % 7) << "rank " << i;
                EXPECT_EQ(zeile(s), i) << "rank " << i;
            } else {
                EXPECT_EQ(zeile(s), -1) << "rank " << i << " takes no cell";
            }
        }
    }
}

// During a drag the deduction is a preview: the dragged player is judged by the target row, and
// the player under the pointer by the place he would receive in exchange. The stored rows and
// slots do not change.
TEST_F(Aufstellung_Test, DraggingShowsWhatTheDropWouldGive)
{
    const int verteidiger = erster(1), stuermer = erster(1) + 1, anderer = erster(1) + 2;
    spieler(verteidiger, 1, 6000);
    spieler(stuermer, 3, 6000);
    spieler(anderer, 3, 6000);
    Spieler_Struktur_Array[verteidiger].raster_y = 2;
    Spieler_Struktur_Array[verteidiger].aufstellungsplatz = 3;
    Spieler_Struktur_Array[stuermer].raster_y = 9;
    Spieler_Struktur_Array[stuermer].aufstellungsplatz = 12; // on the bench: no deduction of his own
    Spieler_Struktur_Array[anderer].raster_y = 9;
    Spieler_Struktur_Array[anderer].aufstellungsplatz = 5;

    Aufstellung_Ziehen.gezogener_spieler = verteidiger;
    Aufstellung_Ziehen.zeile_unter_zeiger = 9;
    Aufstellung_Ziehen.spieler_unter_zeiger = stuermer;
    EXPECT_EQ(Spieler_Get_Positionsabzug(verteidiger, 0), 4); // the row under the pointer
    EXPECT_EQ(Spieler_Get_Positionsabzug(stuermer, 0), 4);    // the dragged player's row 2 and slot 3
    EXPECT_EQ(Spieler_Get_Positionsabzug(anderer, 0), 0);     // not involved
    // The same forward loses nothing in his own row 9, but 2 x |1 - 3| = 4 by the rules of the
    // drop.
    EXPECT_EQ(Spieler_Get_Positionsabzug(anderer, 2), 4);     // mode 2 asks for the drop's rules

    // Over a player icon instead of a grid cell: that player's row.
    Aufstellung_Ziehen.zeile_unter_zeiger = -1;
    // With no grid row given, row 9 of the forward under the pointer is used, so the defender
    // still loses 2 x |3 - 1| = 4.
    EXPECT_EQ(Spieler_Get_Positionsabzug(verteidiger, 0), 4);
    // Clearing the drag state brings back each player's own place: the defender stands in defence,
    // and the forward's slot 12 is on the bench, so neither loses anything.
    Aufstellung_Ziehen = {};
    EXPECT_EQ(Spieler_Get_Positionsabzug(verteidiger, 0), 0);
    EXPECT_EQ(Spieler_Get_Positionsabzug(stuermer, 0), 0);
}

TEST_F(Aufstellung_Test, HumanFormationsAreTheFirstThreeBuiltInOnes)
{
    // A marker in a formation beyond the first three, to show that the call leaves that one alone.
    Team_Own_Array[1].formationen[5][3] = 77;
    Manager_Setze_Aa_Formationen(1);
    for (int f = 0; f < 3; ++f)
        for (int i = 0; i < 22; ++i) EXPECT_EQ(Team_Own_Array[1].formationen[f][i], Standard_Formationen[f][i]);
    EXPECT_EQ(Team_Own_Array[1].formationen[5][3], 77);

    // Cells are clamped: field cells to rows 1..10, the goalkeeper's to column 3, row 0.
    std::memcpy(Team_Own_Array[2].formationen, Standard_Formationen, sizeof Standard_Formationen);
    Manager_Setze_Aa_Formationen(2);
    // The built-in formations already lie within the limits, so clamping must return them
    // unchanged, all of them and not just the first three.
    EXPECT_EQ(0, std::memcmp(Team_Own_Array[2].formationen, Standard_Formationen, sizeof Standard_Formationen));
}

TEST_F(Aufstellung_Test, FormationChoiceFitsTheSquad)
{
    // The four counts are goalkeepers, defenders, midfielders and forwards, and the squad list is
    // filled in that order.
    squad(1, arten(1, 3, 6, 4));
    standard_tabelle(1, 2);
    // Only 3-4-3 fits three defenders: whatever the draws, formation 0 comes.
    for (int start = 0; start < 60; start += 7) {
        // Sets where the draws begin, which makes a run repeatable while the loop still covers
        // different draws.
        SortMisch_Set_Index(start, 0);
        Manager_Waehle_Formation(1);
        EXPECT_EQ(Team_Own_Array[1].aktive_formation, 0) << start;
    }
    // Nothing fits a squad of three: a plain draw of 0..2, without the automatic bit.
    squad(2, arten(0, 1, 1, 1));
    standard_tabelle(2, 0, true);
    Manager_Waehle_Formation(2);
    EXPECT_LE(Team_Own_Array[2].aktive_formation, 2);
}

TEST_F(Aufstellung_Test, FirstHumanLineUpFollowsTheFormation)
{
    auto p = squad(1, arten(2, 6, 7, 5));
    standard_tabelle(1, 1); // 4-4-2
    Manager_Aufstellung_Nach_Formation(1);

    std::set<int> plaetze;
    int elf = 0, bank = 0;
    for (int n : p) {
        plaetze.insert(platz(n));
        if (status(n) & SP_STATUS_STARTELF) {
            ++elf;
            const int z = platz(n);
            // Stops the test here if a starter has a slot above 10: the lines below use it as an
            // index, and from 11 on they would read rows as columns.
            ASSERT_LT(z, 11);
            // The class of the cell's row must be the player's own type, so with enough players of
            // each type nobody starts out of position.
            EXPECT_EQ(art(n), Aufstellung_Zeilen_Klasse(Standard_Formationen[1][11 + z])) << "cell " << z;
            EXPECT_EQ(spalte(n), Standard_Formationen[1][z]);
            EXPECT_EQ(zeile(n), Standard_Formationen[1][11 + z]);
        } else if (status(n) & SP_STATUS_BANK) {
            ++bank;
            EXPECT_GE(platz(n), 11);
            EXPECT_LE(platz(n), 16);
        } else {
            EXPECT_GE(platz(n), 17);
        }
    }
    EXPECT_EQ(elf, 11);
    EXPECT_EQ(bank, 6);
    // Twenty different slots for twenty players means that no slot was given twice.
    EXPECT_EQ(plaetze.size(), 20u);
    // The substitutes are taken from the lowest types: the spare goalkeeper is among them.
    int spare_torwart = art(p[0]) == 0 && platz(p[0]) != 10 ? p[0] : p[1];
    EXPECT_TRUE(status(spare_torwart) & SP_STATUS_BANK);
}

TEST_F(Aufstellung_Test, ThinSquadLeavesCellsEmptyInsteadOfSearchingForEver)
{
    auto p = squad(1, arten(1, 0, 0, 4));
    standard_tabelle(1, 1);
    Manager_Aufstellung_Nach_Formation(1);
    int elf = 0;
    for (int n : p) elf += (status(n) & SP_STATUS_STARTELF) != 0;
    // Two attack cells take forwards; a midfield cell steps down to the goalkeeper; forwards
    // fill nothing else.
    EXPECT_EQ(elf, 3);
}

TEST_F(Aufstellung_Test, ComputerLineUpHasOneGoalkeeperAndSlotsByGroupAndType)
{
    auto p = squad(1, arten(2, 6, 6, 6));
    standard_tabelle(1, 0);
    Brann_Team_Setze_Startaufstellung(1);
    std::vector<int> nach_platz(20, -1);
    for (int n : p) nach_platz[static_cast<size_t>(platz(n))] = n;
    // Twenty players on twenty slots without a gap also rules out doubles. It has to hold before
    // the loop below, which uses the entries as player numbers.
    ASSERT_EQ(std::count(nach_platz.begin(), nach_platz.end(), -1), 0);
    int torhueter = 0;
    for (int i = 0; i < 20; ++i) {
        const int n = nach_platz[static_cast<size_t>(i)];
        const bool start = status(n) & SP_STATUS_STARTELF, bank = status(n) & SP_STATUS_BANK;
        EXPECT_EQ(start, i < 11);
        EXPECT_EQ(bank, i >= 11 && i < 17);
        if (start && art(n) == 0) ++torhueter;
        // Within the eleven, the bench and the reserves, types may only fall or stay equal from
        // slot to slot. Slots 0, 11 and 17 open a group and have no predecessor to compare with.
        // With a single goalkeeper among the starters, this puts him in slot 10.
        if (i != 0 && i != 11 && i != 17) { EXPECT_LE(art(n), art(nach_platz[static_cast<size_t>(i - 1)])) << i; }
    }
    EXPECT_EQ(torhueter, 1);

    Team_Init_Computerteam(1);
    EXPECT_TRUE(Team_Own_Array[1].aktive_formation & 0x80);
    // The formation number sits in the low four bits beside the flag 0x80, so it must be masked
    // before it can index the table.
    const int f = Team_Own_Array[1].aktive_formation & 0x0F;
    for (int n : p)
        if (platz(n) < 11) {
            // Compared with the club's own table and not the built-in one, because a computer
            // club's rows may have been shifted.
            EXPECT_EQ(spalte(n), Team_Own_Array[1].formationen[f][platz(n)]);
            EXPECT_EQ(zeile(n), Team_Own_Array[1].formationen[f][11 + platz(n)]);
        }
}

TEST_F(Aufstellung_Test, ComputerFormationsAreTheBuiltInOnesAtMostShiftedByARow)
{
    for (int tag : {0, 5}) {
        Kalender_Set_Tag(tag);
        for (int start = 0; start < 200; start += 3) {
            SortMisch_Set_Index(start, 0);
            // The table is carried over from one start to the next. A row shifted in an earlier
            // round would show up as a difference in a formation that is no longer active, so each
            // call has to begin from the built-in values again.
            Team_Setze_Startformationen(1);
            const int f = Team_Own_Array[1].aktive_formation;
            ASSERT_LE(f, 15);
            for (int g = 0; g < 16; ++g)
                for (int i = 0; i < 22; ++i) {
                    const int ist = Team_Own_Array[1].formationen[g][i], soll = Standard_Formationen[g][i];
                    // Only rows of field cells in the active formation may differ, and only
                    // inwards, from 1 to 2 or from 10 to 9. Columns, the goalkeeper's row at index
                    // 21 and the other formations must match exactly.
                    if (g != f || i < 11 || i == 21) EXPECT_EQ(ist, soll);
                    else EXPECT_TRUE(ist == soll || (soll == 1 && ist == 2) || (soll == 10 && ist == 9));
                }
        }
    }
    // The day is global, so it is put back for the tests that follow.
    Kalender_Set_Tag(0);
}

// A complete club of 20 in formation 1, with slots equal to places in the squad list and flags to
// match: eleven starters, six substitutes, three reserves.
struct Elf_Test : Aufstellung_Welt {
    std::vector<int> p;
    void SetUp() override
    {
        Aufstellung_Welt::SetUp();
        p = squad(1, arten(2, 6, 6, 6));
        standard_tabelle(1, 1);
        for (size_t i = 0; i < p.size(); ++i)
            Spieler_Struktur_Array[p[i]].status = i < 11 ? SP_STATUS_STARTELF : (i < 17 ? SP_STATUS_BANK : 0);
        Aufstellung_Positionen_Setzen(1);
        Team_Globale.aktives_team = 1;
    }
    // Finds the player who holds the slot at this moment. After a swap the same slot gives someone
    // else, so tests keep the player number from before. The result is -1 if nobody holds the
    // slot, which must not be used as an index.
    int bei(int slot)
    {
        for (int n : p)
            if (platz(n) == slot) return n;
        return -1;
    }
};

// The player moves to slot 0 and the other ten move up by one. Their cells move along in the
// table, so they stay where they were on the pitch: what cell 4 held is now in cell 5.
TEST_F(Elf_Test, DroppingTheGoalkeeperCellPlayerInAttackMakesHimFirst)
{
    const int torwart = bei(10);
    std::vector<int> vorher;
    for (int i = 0; i < 10; ++i) vorher.push_back(bei(i));
    ASSERT_EQ(Team_Spieler_Auf_Rasterfeld(torwart, 3, 10), 1);
    EXPECT_EQ(platz(torwart), 0);
    EXPECT_EQ(spalte(torwart), 3);
    EXPECT_EQ(zeile(torwart), 10);
    const int16_t* zellen = Team_Own_Array[1].formationen[1];
    EXPECT_EQ(zellen[0], 3);
    EXPECT_EQ(zellen[11], 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(platz(vorher[static_cast<size_t>(i)]), i + 1);
        EXPECT_EQ(zellen[i + 1], Standard_Formationen[1][i]);
        EXPECT_EQ(zellen[11 + i + 1], Standard_Formationen[1][11 + i]);
    }
    // A substitute is not on the grid.
    EXPECT_EQ(Team_Spieler_Auf_Rasterfeld(bei(12), 1, 5), 0);
}

TEST_F(Elf_Test, SwapsInsideTheClub)
{
    // A starter and a reserve: the reserve takes slot, flag and cell; the starter keeps nothing.
    const int starter = bei(4), reserve = bei(18);
    // The last two arguments are the clubs of the two players. The result is 1 for a completed
    // swap and 0 for a refused one.
    ASSERT_EQ(Spieler_Tauschen_Intern(starter, reserve, 1, 1), 1);
    EXPECT_EQ(platz(reserve), 4);
    // The mask 0x30 covers the starter and bench flags together, so this also proves that the
    // other one is not set.
    EXPECT_EQ(status(reserve) & 0x30, SP_STATUS_STARTELF);
    EXPECT_EQ(spalte(reserve), Standard_Formationen[1][4]);
    EXPECT_EQ(zeile(reserve), Standard_Formationen[1][15]);
    EXPECT_EQ(platz(starter), 18);
    EXPECT_EQ(status(starter) & 0x30, 0u);

    // Two starters change cells.
    const int a = bei(0), b = bei(9);
    ASSERT_EQ(Spieler_Tauschen_Intern(a, b, 1, 1), 1);
    EXPECT_EQ(platz(a), 9);
    EXPECT_EQ(zeile(a), Standard_Formationen[1][20]);
    EXPECT_EQ(zeile(b), Standard_Formationen[1][11]);

    // An injured substitute cannot take a starter's place, in either order.
    const int verletzt = bei(13), start = bei(2);
    // This replaces the whole status, so the bench flag is gone while slot 13 remains.
    Spieler_Struktur_Array[verletzt].status = SP_STATUS_VERLETZT;
    EXPECT_EQ(Spieler_Tauschen_Intern(verletzt, start, 1, 1), 0);
    EXPECT_EQ(Spieler_Tauschen_Intern(start, verletzt, 1, 1), 0);
    EXPECT_EQ(platz(verletzt), 13);
    EXPECT_EQ(platz(start), 2);
    // But he may go to the reserves: he gets no flag there either.
    const int reserve_2 = bei(19);
    ASSERT_EQ(Spieler_Tauschen_Intern(verletzt, reserve_2, 1, 1), 1);
    // The injured man had no bench flag to hand over. The reserve gets one because he now holds
    // slot 13: flags follow the slot and are not copied from the partner.
    EXPECT_EQ(status(reserve_2) & 0x30, SP_STATUS_BANK);
    EXPECT_EQ(status(verletzt), SP_STATUS_VERLETZT);
}

TEST_F(Elf_Test, SwapWithTheMarketAndTheUnionPresident)
{
    const int markt_spieler = 7;
    spieler(markt_spieler, 2, 9000);
    // Club 0 is the transfer market, and the swap below names it as the second club.
    kader(0, {markt_spieler});
    const int abgang = bei(5);
    const char* alt = Screen_Texte[TEXT_ZUSATZTEXTE_BRANN][14];
    // A known text with one place for the name, so that the news can be checked. The table is
    // global, hence the old pointer is kept and put back at the end.
    Screen_Texte[TEXT_ZUSATZTEXTE_BRANN][14] = "%s legt sein Amt nieder.";
    std::strcpy(Spieler_Fix_Array[abgang].nachname, "Brenner");
    Spieler_Set_Gewerkschafts_Praesi(abgang);
    // Static because the hook is a lambda without captures and could not reach an ordinary local
    // variable. It is emptied first since it would survive a repeated run.
    static std::vector<std::string> news;
    news.clear();
    News_Neu_Hook_Setzen([](int, int, int, int flags, const void*, const char* t) {
        if (flags == 4) news.emplace_back(t);
    });

    ASSERT_EQ(Spieler_Tauschen_Intern(abgang, markt_spieler, 1, 0), 1);
    EXPECT_EQ(platz(markt_spieler), 5);
    EXPECT_EQ(status(markt_spieler) & 0x30, SP_STATUS_STARTELF);
    EXPECT_EQ(spalte(markt_spieler), spalte(abgang));
    EXPECT_EQ(zeile(markt_spieler), zeile(abgang));
    // Leaving for the market costs the player his office: nobody holds it afterwards, and exactly
    // one news item with his surname reports it.
    EXPECT_EQ(Spieler_Get_Gewerkschafts_Praesi(), -1);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_NE(news[0].find("Brenner"), std::string::npos);

    News_Neu_Hook_Setzen(nullptr);
    Screen_Texte[TEXT_ZUSATZTEXTE_BRANN][14] = alt;
}

TEST_F(Elf_Test, SwapBetweenTwoClubsExchangesPlacesAndFlags)
{
    auto q = squad(2, arten(2, 6, 6, 6));
    // The second club starts without any flags, so the bench flag expected below for slot 15 can
    // only come from the slot.
    for (size_t i = 0; i < q.size(); ++i) Spieler_Struktur_Array[q[i]].status = 0;
    const int hier = bei(3), dort = q[15];
    ASSERT_EQ(Spieler_Tauschen_Intern(hier, dort, 1, 2), 1);
    EXPECT_EQ(platz(dort), 3);
    EXPECT_EQ(status(dort) & 0x30, SP_STATUS_STARTELF);
    EXPECT_EQ(platz(hier), 15);
    EXPECT_EQ(status(hier) & 0x30, SP_STATUS_BANK);
}

TEST_F(Elf_Test, ClientMayChangeOnlyItsOwnClub)
{
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    // This client owns club 2, so the calls for club 1 below must each log a message and change
    // nothing.
    Internet_Sitzung.aktuelles_team = 2;
    Box_Capture cap;
    const int a = bei(0), b = bei(18);
    EXPECT_EQ(Spieler_Tauschen_Intern(a, b, 1, 1), 0);
    EXPECT_TRUE(cap.logged("Spieler_Tauschen_Intern: CLIENT-WRITE!"));
    EXPECT_EQ(platz(a), 0);
    Check_Und_Set_Aa(1);
    EXPECT_TRUE(cap.logged("Check_Und_Set_Aa: CLIENT-WRITE!"));
    Team_Setze_Startformationen(1);
    EXPECT_TRUE(cap.logged("Team_Setze_Startformationen: CLIENT-WRITE!"));
    EXPECT_EQ(Team_Own_Array[1].aktive_formation, 1);
}

TEST_F(Elf_Test, CheckBeforeTheMatch)
{
    // A computer club one substitute short is rebuilt.
    Spieler_Struktur_Array[bei(16)].status = 0;
    Check_Und_Set_Aa(1);
    int elf = 0, bank = 0;
    for (int n : p) {
        elf += (status(n) & SP_STATUS_STARTELF) != 0;
        bank += (status(n) & SP_STATUS_BANK) != 0;
    }
    EXPECT_EQ(elf, 11);
    EXPECT_EQ(bank, 6);

    // A human club without the automatic bit keeps its slots; flags follow them and availability.
    Manager_Neuer_Mitspieler(2, "Kurt", -1);
    auto q = squad(2, arten(2, 6, 6, 6));
    standard_tabelle(2, 1);
    for (size_t i = 0; i < q.size(); ++i) Spieler_Struktur_Array[q[i]].status = 0;
    Spieler_Struktur_Array[q[4]].status = SP_STATUS_VERLETZT;
    Check_Und_Set_Aa(2);
    for (size_t i = 0; i < q.size(); ++i) {
        // The injured man in slot 4 keeps his slot but gets no flag, and nobody moves up for him,
        // so this club is left with ten starters.
        const uint32_t soll = i == 4 ? 0 : (i < 11 ? SP_STATUS_STARTELF : (i < 17 ? SP_STATUS_BANK : 0));
        EXPECT_EQ(status(q[i]) & 0x30, soll) << i;
        EXPECT_EQ(platz(q[i]), static_cast<int>(i));
    }
    Manager_Entferne_Mitspieler(2);
}

TEST_F(Aufstellung_Test, RandomFacesStayInsideTheirParts)
{
    const int p = erster(1);
    // The values allowed for the six-bit part at bit 13 when the hair colour is 4.
    const std::set<int> haar_4 = {1, 4, 9, 13, 18, 22, 24, 26, 27, 29, 30, 34, 40, 41, 49, 50};
    for (int start = 0; start < 300; start += 11) {
        SortMisch_Set_Index(start, 0);
        // Both colours are set anew before each call because the function overwrites them with
        // converted values, as the checks after it show.
        Spieler_Fix_Array[p].hautfarbe = 8;
        Spieler_Fix_Array[p].haarfarbe = 2;
        Spieler_Zufallsgesicht(p);
        uint32_t c = static_cast<uint32_t>(Spieler_Fix_Array[p].gesicht);
        EXPECT_EQ(c & 1u, 1u);
        EXPECT_EQ((c >> 2) & 0xFu, 0u);
        EXPECT_LE((c >> 26) & 0x1Fu, 9u);
        EXPECT_LE((c >> 20) & 0x1Fu, 9u);
        EXPECT_LE((c >> 13) & 0x3Fu, 9u);
        EXPECT_LE((c >> 7) & 0x1Fu, 9u);
        EXPECT_EQ(Spieler_Fix_Array[p].hautfarbe, 22945);
        EXPECT_EQ(Spieler_Fix_Array[p].haarfarbe, 33280);

        Spieler_Fix_Array[p].hautfarbe = 1;
        Spieler_Fix_Array[p].haarfarbe = 4;
        Spieler_Zufallsgesicht(p);
        c = static_cast<uint32_t>(Spieler_Fix_Array[p].gesicht);
        EXPECT_EQ(c & 1u, 0u);
        EXPECT_EQ(haar_4.count(static_cast<int>((c >> 13) & 0x3Fu)), 1u);
        EXPECT_LE((c >> 2) & 0xFu, 11u);
        EXPECT_LE((c >> 7) & 0x1Fu, 30u);
        // These bits separate the packed parts of the face. A value too large for its part would
        // spill into one: 32 in the five-bit part at bit 7 would set bit 12.
        EXPECT_EQ(c & 0x82081042u, 0u); // bits 1, 6, 12, 19, 25 and 31 stay clear
        EXPECT_EQ(Spieler_Fix_Array[p].hautfarbe, 65269);
        EXPECT_EQ(Spieler_Fix_Array[p].haarfarbe, 0);
    }
}

} // namespace
