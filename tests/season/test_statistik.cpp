// The players' career statistics: records in player order, change records, and the
// save block with the table archive.
#include "platform/io.h"
#include "platform/liste.h"
#include "platform/msg.h"
#include "platform/temp_home.h"
#include "season/statistik.h"
#include "season/statistik_test.h"
#include "platform/io_test.h"
#include "platform/msg_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Each test starts with a freshly set up module, its own Temp_Home and an empty log. The log lives
// in a function-local static because the hook lambda captures nothing and so cannot reach the
// fixture object. The helpers build change records and turn saved blocks into byte strings, so
// tests can compare or damage them.
struct Statistik_Test : ::testing::Test {
    Temp_Home home;
    static std::vector<std::string>& protokoll()
    {
        static std::vector<std::string> p;
        return p;
    }
    void SetUp() override
    {
        // The static outlives the single test, so without this a count in protokoll_mit would
        // include lines from tests that ran before.
        protokoll().clear();
        Msg_Log_Hook_Setzen([](int, const char* t) { protokoll().push_back(t); });
        Statistik_Init();
    }
    void TearDown() override
    {
        // The module is freed while the hook is still set, so lines logged during freeing still
        // land in protokoll().
        Statistik_Free();
        Msg_Log_Hook_Setzen(nullptr);
    }
    static int protokoll_mit(const std::string& teil)
    {
        int n = 0;
        // The comparison adds 1 or 0, so a line counts once however often it contains the text.
        for (const std::string& t : protokoll()) n += t.find(teil) != std::string::npos;
        return n;
    }

    // Applies a change that changes nothing, with the last argument 1 so that a missing record is
    // created. The counters of the new record therefore stay 0.
    static void anlegen(int spieler)
    {
        const Statistik_Spieler a = Statistik_Keine_Aenderung();
        Statistik_Spieler_Eintragen(spieler, &a, 1);
    }
    // Sends only the first grade entry. The appearance counter is untouched, as when a mark
    // follows the match.
    static void note(int spieler, int bits)
    {
        Statistik_Spieler a = Statistik_Keine_Aenderung();
        a.noten[0] = static_cast<uint8_t>(bits);
        Statistik_Spieler_Eintragen(spieler, &a, 1);
    }
    std::string pfad(const char* name) const { return (home.dir / name).string(); }
    std::string speichern(const char* name = "statistik.bin")
    {
        FILE* f = IO_Open_Write(pfad(name).c_str());
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(Statistik_Speichern(f), 1);
        // The file has to be closed before it is read back, or buffered bytes could be missing
        // from the returned string.
        IO_Close(f);
        std::ifstream in(pfad(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Returns 0 when either Statistik_Laden refuses the block or the IO layer reports an error; a
    // truncated file may show up only as the latter. The error is read before the file is closed.
    int laden(const std::string& bytes)
    {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before IO_Open_Read opens it.
        std::ofstream(pfad("lesen.bin"), std::ios::binary) << bytes;
        IO_Exit_Hook_Setzen([](int) {});
        FILE* f = IO_Open_Read(pfad("lesen.bin").c_str());
        int ok = Statistik_Laden(f);
        if (IO_Get_Error()) ok = 0;
        IO_Close(f);
        IO_Exit_Hook_Setzen(nullptr);
        return ok;
    }
    // A block as the module writes it, from its parts: the archive's elements, the
    // count, the capacity and the records.
    std::string block(const std::vector<std::pair<int, std::string>>& archiv, int32_t n, int32_t k,
                      const std::vector<Statistik_Spieler>& saetze)
    {
        Liste_Element liste{};
        Liste_Init(&liste);
        for (const auto& [schluessel, daten] : archiv)
            Liste_Insert(&liste, nullptr, daten.data(), static_cast<int>(daten.size()), schluessel);
        // The order of the writes is the block's layout: archive list, count, capacity, packed
        // records. n and k are written as passed and not taken from saetze, so a caller can make
        // them contradict the records.
        FILE* f = IO_Open_Write(pfad("block.bin").c_str());
        Liste_Save_File(f, &liste);
        IO_Write(f, &n, 4);
        IO_Write(f, &k, 4);
        IO_Write_Packed(f, saetze.data(), saetze.size() * sizeof(Statistik_Spieler));
        IO_Close(f);
        Liste_Delete_All(&liste);
        std::ifstream in(pfad("block.bin"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(Statistik_Test, RecordsStayInPlayerOrderAndTheArrayGrowsByAFifth)
{
    // The players arrive out of order, and 7 has to be inserted between 3 and 9, moving 9 and 12
    // up one index each.
    for (int p : {3, 12, 9}) anlegen(p);
    anlegen(7);
    EXPECT_EQ(Statistik_Spieler_Suchen(3), 0);
    EXPECT_EQ(Statistik_Spieler_Suchen(7), 1);
    EXPECT_EQ(Statistik_Spieler_Suchen(9), 2);
    EXPECT_EQ(Statistik_Spieler_Suchen(12), 3);
    EXPECT_EQ(Statistik_Spieler_Suchen(8), -1);
    const Statistik_Spieler* s = Statistik_Get_Spieler(7);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->tore, 0);
    EXPECT_EQ(s->einsaetze, 0);
    // Counters start at 0, but history entries start at a marker, so an empty entry differs from a
    // real value of 0.
    EXPECT_EQ(s->noten[0], STATISTIK_LEER);
    EXPECT_EQ(s->staerke[7], -1);

    // With 1499 records in room for 1500, the next one grows the room to 1800 first.
    for (int p = 100; Statistik_Anzahl() < 1499; ++p) anlegen(p);
    EXPECT_EQ(Statistik_Kapazitaet(), 1500);
    anlegen(5000);
    // A fifth of 1500 is 300, hence 1800.
    EXPECT_EQ(Statistik_Kapazitaet(), 1800);
    EXPECT_EQ(Statistik_Anzahl(), 1500);
    EXPECT_EQ(protokoll_mit("Statistik_Spieler-Array von 1500 ist zu klein!"), 1);
    // The loop used player numbers from 100 to 1594, so 5000 sorts behind all of them and takes
    // the last index, 1499.
    EXPECT_EQ(Statistik_Spieler_Suchen(5000), 1499);
    EXPECT_EQ(Statistik_Spieler_Suchen(7), 1);
}

TEST_F(Statistik_Test, ChangeRecordsAddToTheCountersAndPushOntoTheHistories)
{
    // Nine seasons of league goals and strengths: the last eight stay, newest first.
    anlegen(4);
    for (int saison = 1; saison <= 9; ++saison) {
        Statistik_Spieler a = Statistik_Keine_Aenderung();
        a.saisontore[0] = static_cast<uint8_t>(saison);
        a.staerke[0] = static_cast<int16_t>(1000 * saison);
        Statistik_Spieler_Eintragen(4, &a, 0);
    }
    // The pointer is fetched once and read again after the 17 matches below, so it must refer to
    // the live record and not to a copy.
    const Statistik_Spieler* s = Statistik_Get_Spieler(4);
    // Index 0 holds season 9 and index 7 season 2; season 1 has been pushed out.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s->saisontore[i], 9 - i) << i;
        EXPECT_EQ(s->staerke[i], 1000 * (9 - i)) << i;
    }
    EXPECT_EQ(s->tore, 0) << "the counters stay unchanged";

    // A starter graded 10 gets 0x21; after 17 matches the first has dropped out.
    for (int m = 1; m <= 17; ++m) {
        Statistik_Spieler a = Statistik_Keine_Aenderung();
        a.einsaetze = 1;
        a.minuten = 90;
        a.spielminuten[0] = static_cast<uint8_t>(m);
        // Marks run from 1 to 6, and the last match is forced to 1 so that the newest entry is
        // known: 0x20 | 1 = 0x21.
        a.noten[0] = static_cast<uint8_t>(m == 17 ? 1 : 1 + m % 6);
        Statistik_Spieler_Eintragen(4, &a, 1);
    }
    EXPECT_EQ(s->einsaetze, 17);
    EXPECT_EQ(s->minuten, 17 * 90);
    EXPECT_EQ(s->noten[0], 0x21);
    // Sixteen entries are kept, so index 15 holds match 2 with mark 1 + 2 = 3, stored as 0x23.
    EXPECT_EQ(s->noten[15], 0x20 | (1 + 2 % 6)) << "the oldest entry kept is the second match's";
    EXPECT_EQ(s->spielminuten[0], 17);
    EXPECT_EQ(s->spielminuten[15], 2);

    // A substitute: the record made by the substitution, then the mark after the match.
    Statistik_Spieler a = Statistik_Keine_Aenderung();
    a.einsaetze = 1;
    a.noten[0] = STATISTIK_NOTE_EINGEWECHSELT;
    Statistik_Spieler_Eintragen(6, &a, 1);
    EXPECT_EQ(Statistik_Get_Spieler(6)->einsaetze, 1);
    EXPECT_EQ(Statistik_Get_Spieler(6)->noten[0], 8);
    // A grade of 35 rounds to mark 4. The entry holding only 8 is completed in place: 8 | 0x20 | 4
    // = 0x2C.
    note(6, (35 + 5) / 10);
    EXPECT_EQ(Statistik_Get_Spieler(6)->noten[0], 0x2C);
    // Off during the next match, then graded: a new entry carries both.
    note(6, STATISTIK_NOTE_AUSGEWECHSELT);
    // The newest entry already had its mark, so this one is pushed as a new entry and 0x2C moves
    // to index 1.
    EXPECT_EQ(Statistik_Get_Spieler(6)->noten[0], 0x10);
    EXPECT_EQ(Statistik_Get_Spieler(6)->noten[1], 0x2C);
    note(6, 3);
    // The open entry 0x10 is completed in place: 0x10 | 0x20 | 3 = 0x33.
    EXPECT_EQ(Statistik_Get_Spieler(6)->noten[0], 0x33);

    // Goals, international appearances; nothing without a record when not to create
    // one, nothing for a negative player or a missing change.
    a = Statistik_Keine_Aenderung();
    a.tore = 2;
    a.einsaetze_international = 1;
    Statistik_Spieler_Eintragen(6, &a, 0);
    EXPECT_EQ(Statistik_Get_Spieler(6)->tore, 2);
    EXPECT_EQ(Statistik_Get_Spieler(6)->einsaetze_international, 1);
    const int n = Statistik_Anzahl();
    Statistik_Spieler_Eintragen(8, &a, 0);
    Statistik_Spieler_Eintragen(-1, &a, 1);
    Statistik_Spieler_Eintragen(9, nullptr, 1);
    EXPECT_EQ(Statistik_Anzahl(), n);
}

TEST_F(Statistik_Test, AModuleNotSetUpSaysSo)
{
    // TearDown frees the module once more, so Statistik_Free has to cope with a second call.
    Statistik_Free();
    const Statistik_Spieler a = Statistik_Keine_Aenderung();
    Statistik_Spieler_Eintragen(1, &a, 1);
    EXPECT_EQ(Statistik_Spieler_Suchen(1), -1);
    EXPECT_EQ(Statistik_Ist_Init(), 0);
    EXPECT_EQ(Statistik_Get_Tabellenarchiv(), nullptr);
    EXPECT_GE(protokoll_mit("Statistik-Modul mu"), 3);
}

TEST_F(Statistik_Test, TheSaveBlockComesBackWithItsArchive)
{
    for (int p : {40, 2, 17, 900}) {
        Statistik_Spieler a = Statistik_Keine_Aenderung();
        a.tore = static_cast<int16_t>(p % 7);
        a.einsaetze = 3;
        a.noten[0] = 4;
        a.staerke[0] = static_cast<int16_t>(p * 3);
        Statistik_Spieler_Eintragen(p, &a, 1);
    }
    Liste_Element* archiv = Statistik_Get_Tabellenarchiv();
    ASSERT_NE(archiv, nullptr);
    const std::string tabelle(300, 'x');
    Liste_Insert(archiv, nullptr, tabelle.data(), static_cast<int>(tabelle.size()), 2010 * 1200 + 50);
    Liste_Insert(archiv, nullptr, "abc", 3, 2011 * 1200 + 50);
    const std::string vorher = speichern();

    // Emptying the module first ensures that everything checked below comes from the loaded bytes.
    Statistik_Init();
    EXPECT_EQ(Statistik_Anzahl(), 0);
    ASSERT_EQ(laden(vorher), 1);
    EXPECT_EQ(Statistik_Anzahl(), 4);
    EXPECT_EQ(Statistik_Get_Spieler(900)->tore, 900 % 7);
    EXPECT_EQ(Statistik_Get_Spieler(17)->staerke[0], 51);
    EXPECT_EQ(Statistik_Get_Spieler(2)->noten[0], 0x24);
    // The list is fetched anew, since the earlier pointer dates from before the module was set up
    // again.
    archiv = Statistik_Get_Tabellenarchiv();
    EXPECT_EQ(Liste_Count(archiv), 2);
    ASSERT_NE(Liste_Find_Key(archiv, 2010 * 1200 + 50), nullptr);
    EXPECT_EQ(std::memcmp(Liste_Find_Key(archiv, 2010 * 1200 + 50)->data, tabelle.data(), tabelle.size()), 0);
    // Comparing whole blocks also covers the fields and records not checked singly above.
    EXPECT_EQ(speichern("zweimal.bin"), vorher);
}

TEST_F(Statistik_Test, LoadingKeepsTheLargerCapacity)
{
    std::vector<Statistik_Spieler> saetze(3, Statistik_Keine_Aenderung());
    for (int i = 0; i < 3; ++i) saetze[static_cast<size_t>(i)].spieler = 10 * i;
    // A saved capacity of 2160 replaces the 1500 of a new module.
    ASSERT_EQ(laden(block({}, 3, 2160, saetze)), 1);
    EXPECT_EQ(Statistik_Kapazitaet(), 2160);
    EXPECT_EQ(Statistik_Spieler_Suchen(20), 2);
    // A saved capacity of 1500 into a module of 2160 keeps 2160, the old records gone.
    saetze.resize(1);
    saetze[0].spieler = 77;
    // The larger of 2160 and 1500 wins for the room, while the records are replaced and not
    // merged.
    ASSERT_EQ(laden(block({}, 1, 1500, saetze)), 1);
    EXPECT_EQ(Statistik_Kapazitaet(), 2160);
    EXPECT_EQ(Statistik_Anzahl(), 1);
    EXPECT_EQ(Statistik_Spieler_Suchen(20), -1);
    EXPECT_EQ(Statistik_Spieler_Suchen(77), 0);
}

TEST_F(Statistik_Test, ADamagedBlockIsRefusedAndTheRecordsStay)
{
    anlegen(5);
    anlegen(8);
    const std::string vorher = speichern();
    std::vector<Statistik_Spieler> gut(3, Statistik_Keine_Aenderung());
    for (int i = 0; i < 3; ++i) gut[static_cast<size_t>(i)].spieler = 1 + i;
    // Copies the good records 1, 2, 3 and changes one player: mit(1, 9) gives 1, 9, 3 and mit(1,
    // 1) gives 1, 1, 3. With mit(0, -4) the order still ascends, so only the sign is wrong.
    auto mit = [&](int i, int spieler) {
        std::vector<Statistik_Spieler> s = gut;
        s[static_cast<size_t>(i)].spieler = spieler;
        return s;
    };
    // This control shows that such a block is accepted, archive included, so a refusal below comes
    // from the one thing its case alters. The next load restores the records of 5 and 8.
    ASSERT_EQ(laden(block({{1, "x"}}, 3, 1500, gut)), 1) << "the good block loads";
    ASSERT_EQ(laden(vorher), 1);
    const std::string ganz = block({}, 3, 1500, gut);
    const struct {
        const char* was;
        std::string bytes;
    } faelle[] = {
        {"more records than room", block({}, 3, 2, gut)},
        {"room beyond the limit", block({}, 3, STATISTIK_MAX_SPIELER + 1, gut)},
        {"no room at all", block({}, 0, 0, {})},
        {"a negative count", block({}, -1, 1500, gut)},
        {"fewer records than counted", block({}, 3, 1500, {gut[0], gut[1]})},
        {"more records than counted", block({}, 2, 1500, gut)},
        {"players out of order", block({}, 3, 1500, mit(1, 9))},
        {"a player twice", block({}, 3, 1500, mit(1, 1))},
        {"a negative player", block({}, 3, 1500, mit(0, -4))},
        {"an archived table too large", block({{1, std::string(STATISTIK_MAX_ARCHIV_BYTES + 1, 'y')}}, 3, 1500, gut)},
        {"cut short in the records", ganz.substr(0, ganz.size() - 5)},
        {"cut short after the archive", ganz.substr(0, 6)},
    };
    // Nothing is reset between the cases, so each refusal must leave the module as it was. Saving
    // again and comparing every byte checks the archive and capacity along with the records.
    for (const auto& f : faelle) {
        EXPECT_EQ(laden(f.bytes), 0) << f.was;
        EXPECT_EQ(speichern("danach.bin"), vorher) << f.was;
    }
}

} // namespace
