// The news store: news made and addressed, their flags changed, walks that delete as
// they go, the full table, the news files of two stores in one directory, the save
// block, the options block with its global parameters, and the news requests of a
// network game.
#include "news_welt.h"

#include "os/os_text.h"
#include "platform/io.h"
#include "platform/read_config.h"
#include "platform/w32_memory.h"
#include "net/netzwerk.h"
#include "season/kalender.h"
#include "transport/fernaufruf_test.h"
#include "season/news_test.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct News_Store : News_Welt {
    void SetUp() override
    {
        News_Welt::SetUp();
        manager(3);
        manager(7);
    }
};

TEST_F(News_Store, RecipientsAndFlagsAsStored)
{
    struct Fall {
        const char* name;
        int sender, empfaenger, empfaenger_2, flags;
        bool gespeichert;
        std::vector<std::pair<int, int>> paare; // team, flags
    };
    const std::vector<Fall> faelle = {
        {"an alle, ohne den Absender", 3, -1, -1, 4, true, {{7, 0x40000804}}},
        {"Antwort an alle: nur der Absender", 3, -1, -1, 2, true, {{3, 2}}},
        {"Vorgabe-Flags", -1, 7, -1, -1, true, {{7, 0x40000804}}},
        {"Kategorie bleibt", -1, 3, -1, 0x1004, true, {{3, 0x40001004}}},
        {"Verein ohne Manager", -1, 5, -1, 4, false, {}},
        {"Frage an einen Verein ohne Manager", 3, 5, -1, 1, true, {{5, 0x40000801}}},
        {"Antwort an einen Verein ohne Manager", 3, 5, -1, 0x102, true, {{5, 0x40000102}}},
        {"zweiter Empfaenger mit Manager", -1, 5, 7, 4, true, {{5, 0x40000804}, {7, 0x40000804}}},
        {"kein Team", -1, 42, -1, 1, false, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int vorher = News_Anzahl();
        EXPECT_EQ(News_Neu(f.sender, f.empfaenger, f.empfaenger_2, f.flags, nullptr, "%s", f.name), f.gespeichert ? 1 : 0);
        ASSERT_EQ(News_Anzahl(), vorher + (f.gespeichert ? 1 : 0));
        if (!f.gespeichert) continue;
        const int i = News_Anzahl() - 1;
        EXPECT_EQ(std::string(News_Get_Text(i)), f.name);
        EXPECT_EQ(News_Get_Absender(i), f.sender);
        for (int t = 0; t < TEAMS; ++t) {
            int erwartet = -1;
            for (auto [team, flags] : f.paare)
                if (team == t) erwartet = flags;
            EXPECT_EQ(News_Get_Flags(i, t), erwartet) << "Team " << t;
        }
        // No data block given: 40 bytes of 255.
        EXPECT_TRUE(std::all_of(News_Get_Daten(i), News_Get_Daten(i) + 40, [](uint8_t b) { return b == 0xff; }));
    }
    // Ids count up one by one; a text must have a first character and is cut to 799.
    EXPECT_EQ(News_Get_Id(1), News_Get_Id(0) + 1);
    EXPECT_EQ(News_Neu(-1, 3, -1, 4, nullptr, "%s", ""), 0);
    EXPECT_EQ(News_Neu(-1, 3, -1, 4, nullptr, "%s", std::string(900, 'x').c_str()), 1);
    EXPECT_EQ(std::string(News_Get_Text(News_Anzahl() - 1)).size(), 799u);
}

TEST_F(News_Store, BinaryNewsKeepTheirPayloadEvenWhenItBeginsWithAZero)
{
    const int32_t groesse = 6;
    std::vector<uint8_t> daten(40, 0);
    std::memcpy(daten.data(), &groesse, 4);
    const char nutzlast[6] = {0, 'A', 'B', 0, 'C', 'D'};
    ASSERT_EQ(News_Neu_Text(-1, 3, -1, 0x8002000, daten.data(), nutzlast), 1);
    // Without a size in the block it is not stored.
    Box_Capture cap;
    std::vector<uint8_t> ohne(40, 0);
    EXPECT_EQ(News_Neu_Text(-1, 3, -1, 0x8002000, ohne.data(), nutzlast), 0);
    EXPECT_TRUE(cap.logged("Binärnews ohne Länge"_cp));
    // The payload goes out whole in the answer to a client's fetch.
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.aktuelles_team = 3;
    void* block = nullptr;
    int tag = -1, gegner = 0;
    const int32_t liste[1] = {0};
    const int n = News_Internet_Server_Send_Neue(&block, &tag, &gegner, liste, 4, 3);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(n, 60 + 6 + 2 + 4);
    const uint8_t* b = static_cast<const uint8_t*>(block);
    EXPECT_EQ(feld(b, 0), News_Get_Id(0));
    EXPECT_EQ(feld(b, 2), 5);
    EXPECT_EQ(std::memcmp(b + 60, nutzlast, 6), 0);
    EXPECT_EQ(feld(b + 68, 0), 0);
    W32_Memory_H_Free(block);
}

TEST_F(News_Store, ChangingFlagsDropsRecipientsAndDeletesTheLastOne)
{
    ASSERT_EQ(News_Neu(-1, 3, 7, 0x104, nullptr, "zwei"), 1);
    // Clearing some bits keeps the pair; every mode changes only the team's pair.
    EXPECT_EQ(News_Set(0, 3, 0x4, NEWS_SET_LOESCHEN), 0);
    EXPECT_EQ(News_Get_Flags(0, 3), 0x40000100);
    EXPECT_EQ(News_Set(0, 3, 0x20000000, NEWS_SET_ODER), 0);
    EXPECT_EQ(News_Get_Flags(0, 3), 0x60000100);
    EXPECT_EQ(News_Set(0, 3, 0x100, NEWS_SET_XOR), 0);
    EXPECT_EQ(News_Get_Flags(0, 3), 0x60000000);
    EXPECT_EQ(News_Set(0, 7, 0x40000004, NEWS_SET_SETZEN), 0);
    EXPECT_EQ(News_Get_Flags(0, 7), 0x40000004);
    {
        Box_Capture cap;
        EXPECT_EQ(News_Set(0, 7, 1, 3), 0);
        EXPECT_TRUE(cap.logged("Falscher News_Set-Modus"));
        EXPECT_EQ(News_Get_Flags(0, 7), 0x40000004);
    }
    // A result of 0x40000000 drops the pair; the news stays for the other recipient.
    EXPECT_EQ(News_Set(0, 3, 0x20000000, NEWS_SET_LOESCHEN), 1);
    EXPECT_EQ(News_Get_Flags(0, 3), -1);
    ASSERT_EQ(News_Anzahl(), 1);
    EXPECT_EQ(News_Set(0, 7, -1, NEWS_SET_LOESCHEN), 1);
    EXPECT_EQ(News_Anzahl(), 0);
    // Team and value -1 delete at once; an index outside the table changes nothing.
    ASSERT_EQ(News_Neu(-1, 3, 7, 4, nullptr, "weg"), 1);
    EXPECT_EQ(News_Set(0, -1, -1, NEWS_SET_LOESCHEN), 1);
    EXPECT_EQ(News_Anzahl(), 0);
    EXPECT_EQ(News_Set(5, -1, -1, NEWS_SET_LOESCHEN), 0);
}

TEST_F(News_Store, WalksThatDeleteVisitEveryNewsOnce)
{
    for (int i = 0; i < 8; ++i) News_Neu(-1, 3, i % 2 ? 7 : -1, i % 3 ? 4 : 1, nullptr, "n%d", i);
    ASSERT_EQ(News_Anzahl(), 8);
    // Ids run on through the program; the test counts from the first of its own.
    const int basis = News_Get_Id(0) - 1;
    auto rel = [basis](std::vector<int> v) {
        for (int& id : v) id -= basis;
        return v;
    };
    // Masks: any bit, or all bits when 0x40000000 is among them.
    EXPECT_EQ(rel(walk(3, NEWS_FRAGE)), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(rel(walk(3, 0x40000001)), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(rel(walk(3, 0x40000005)), (std::vector<int>{}));
    EXPECT_EQ(rel(walk(7, -1)), (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(rel(walk(-1, -1)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // Deleting each news as it is visited, as the judge does: none is skipped.
    std::vector<int> besucht;
    for (int i = News_Erste(3, -1); i >= 0; i = News_Naechste()) {
        besucht.push_back(News_Get_Id(i));
        if ((News_Get_Id(i) - basis) % 2) News_Set(i, -1, -1, NEWS_SET_LOESCHEN);
    }
    EXPECT_EQ(rel(besucht), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(rel(walk(-1, -1)), (std::vector<int>{2, 4, 6, 8}));
    // Deleting a news before the walk's place, or dropping only the walk's team, keeps
    // the walk on the news that follows.
    besucht.clear();
    for (int i = News_Erste(-1, -1); i >= 0; i = News_Naechste()) {
        besucht.push_back(News_Get_Id(i));
        if (News_Get_Id(i) - basis == 6) News_Set(0, -1, -1, NEWS_SET_LOESCHEN);
        if (News_Get_Id(i) - basis == 4) News_Set(i, 3, -1, NEWS_SET_LOESCHEN);
    }
    EXPECT_EQ(rel(besucht), (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(rel(walk(-1, -1)), (std::vector<int>{4, 6, 8}));
    EXPECT_EQ(News_Finde(3, -1, 0x4, 0), 1);
    EXPECT_EQ(News_Finde(7, -1, 0x4, 0x40000000), -1);
}

TEST_F(News_Store, DeletingByDataAndTheFullTable)
{
    // Offers for player 77 twice in a row, one for another player between others.
    const auto fuer_77 = block(12, 3, 3, 40, 77, 1000);
    const auto anderer = block(12, 3, 3, 40, 78, 1000);
    News_Neu(3, 3, -1, 0x101, fuer_77.data(), "a");
    News_Neu(3, 3, -1, 0x101, fuer_77.data(), "b");
    News_Neu(3, 3, -1, 0x101, anderer.data(), "c");
    News_Neu(3, 3, -1, 0x101, fuer_77.data(), "d");
    News_Loesche_Nach_Daten(12, 4, 77);
    EXPECT_EQ(texte(), (std::vector<std::string>{"c"}));
    News_Loesche_Nach_Daten(12, 12, 78); // no such field
    EXPECT_EQ(News_Anzahl(), 1);

    for (int i = 1; i < NEWS_MAX; ++i) ASSERT_EQ(News_Neu(-1, 7, -1, 4, nullptr, "%d", i), 1);
    ASSERT_EQ(News_Anzahl(), NEWS_MAX);
    // The 1501st news pushes the oldest out.
    ASSERT_EQ(News_Neu(-1, 7, -1, 4, nullptr, "neu"), 1);
    EXPECT_EQ(News_Anzahl(), NEWS_MAX);
    EXPECT_EQ(std::string(News_Get_Text(0)), "1");
    EXPECT_EQ(std::string(News_Get_Text(NEWS_MAX - 1)), "neu");
}

TEST_F(News_Store, TwoStoresInOneDirectoryKeepTheirOwnFiles)
{
    // The game's store holds the first name; a second running copy takes the next free
    // one and never touches the first.
    ASSERT_TRUE(fs::exists(dir / "vz_tsl_000.nws"));
    ASSERT_EQ(News_Neu(-1, 3, -1, 4, nullptr, "eigene"), 1);
    News_Datei zweite;
    ASSERT_TRUE(zweite.oeffnen(dir.c_str()));
    EXPECT_EQ(fs::path(zweite.pfad()).filename(), "vz_tsl_001.nws");
    const char fremd[] = "fremde Daten";
    const long o = zweite.anhaengen(fremd, sizeof fremd);
    ASSERT_EQ(o, 0);
    ASSERT_TRUE(zweite.eintragen(o));
    char zurueck[sizeof fremd];
    ASSERT_TRUE(zweite.lesen(zweite.offset(0), zurueck, sizeof zurueck));
    EXPECT_STREQ(zurueck, fremd);
    ASSERT_EQ(News_Neu(-1, 3, -1, 4, nullptr, "noch eine"), 1);
    EXPECT_EQ(texte(), (std::vector<std::string>{"eigene", "noch eine"}));
    // A new game of the first copy takes a free name again and leaves the second's file
    // with its bytes: the second copy still holds it.
    News_Init();
    EXPECT_EQ(News_Anzahl(), 0);
    EXPECT_TRUE(fs::exists(dir / "vz_tsl_000.nws"));
    EXPECT_TRUE(fs::exists(zweite.pfad()));
    std::memset(zurueck, 0, sizeof zurueck);
    ASSERT_TRUE(zweite.lesen(zweite.offset(0), zurueck, sizeof zurueck));
    EXPECT_STREQ(zurueck, fremd);
    zweite.schliessen();
    EXPECT_FALSE(fs::exists(dir / "vz_tsl_001.nws"));
    News_Free();
    EXPECT_FALSE(fs::exists(dir / "vz_tsl_000.nws"));
}

TEST_F(News_Store, FilesLeftByRunsThatEndedGoWithTheNextStore)
{
    // Every crash of a run leaves its news file; nobody holds those any more. The next
    // store removes them all (were they kept, a thousand crashes would use up every
    // name) and leaves what is not a news file.
    const fs::path alt = dir / "alt";
    fs::create_directories(alt);
    for (int n = 0; n < NEWS_DATEINUMMERN; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "vz_tsl_%03d.nws", n);
        std::ofstream(alt / name) << "alt";
    }
    std::ofstream(alt / "vz_tsl_01.nws") << "fremd";
    News_Datei d;
    ASSERT_TRUE(d.oeffnen(alt.c_str()));
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(alt)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"vz_tsl_000.nws", "vz_tsl_01.nws"}));
    EXPECT_EQ(fs::file_size(alt / "vz_tsl_000.nws"), 0u);
    d.schliessen();
}

std::string speichern(const fs::path& pfad)
{
    FILE* f = IO_Open_Write(pfad.c_str());
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(News_Speichern(f), 1);
    IO_Close(f);
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int laden(const fs::path& pfad, const std::string& bytes)
{
    std::ofstream(pfad, std::ios::binary) << bytes;
    FILE* f = IO_Open_Read(pfad.c_str());
    const int ok = News_Laden(f);
    IO_Close(f);
    return ok;
}

TEST_F(News_Store, TheSaveBlockRebuildsOnlyTheLiveNewsAndTheirRecipients)
{
    const auto frage = block(12, 3, 3, 40, 77, 1000);
    News_Neu(-1, 3, 7, 4, nullptr, "beide");
    News_Neu(-1, 7, -1, 4, nullptr, "geloescht");
    News_Neu(3, 3, -1, 0x101, frage.data(), "Frage");
    const int frage_id = News_Get_Id(2);
    News_Set(0, 3, -1, NEWS_SET_LOESCHEN);
    News_Set(1, -1, -1, NEWS_SET_LOESCHEN);
    News_Optionen(OPTION_ANKUENDIGUNG_SPIEL, 1, 0);
    const std::string bytes = speichern(dir / "news.bin");
    // options 140, open flag, next id, count, then two records without the dropped pair
    EXPECT_EQ(bytes.size(), 140u + 1 + 4 + 4 + (56 + 6 + 8 + 4) + (56 + 6 + 8 + 4));

    News_Neu(-1, 3, -1, 4, nullptr, "danach");
    News_Optionen(OPTION_ANKUENDIGUNG_SPIEL, 1, 1);
    ASSERT_EQ(laden(dir / "news.bin", bytes), 1);
    EXPECT_EQ(texte(), (std::vector<std::string>{"beide", "Frage"}));
    EXPECT_EQ(News_Get_Flags(0, 3), -1);
    EXPECT_EQ(News_Get_Flags(0, 7), 0x40000804);
    EXPECT_EQ(News_Get_Id(1), frage_id);
    EXPECT_EQ(feld(News_Get_Daten(1), 4), 77);
    EXPECT_EQ(News_Optionen(OPTION_ANKUENDIGUNG_SPIEL, 0, 0), 0);
    News_Neu(-1, 3, -1, 4, nullptr, "neu");
    EXPECT_EQ(News_Get_Id(2), frage_id + 1); // the ids go on where the saved game stood

    // Damaged blocks are refused and the running store stays as it is.
    const size_t kopf = 140 + 1 + 4;
    struct Schaden {
        const char* name;
        size_t stelle;
        int32_t wert;
    };
    const std::vector<Schaden> schaeden = {
        {"Anzahl", kopf, NEWS_MAX + 1},
        {"Anzahl negativ", kopf, -1},
        {"Id 0", kopf + 4, 0},
        {"Laenge", kopf + 4 + 52, NEWS_NUTZLAST_MAX},
        {"Empfaenger", kopf + 4 + 56 + 6, 1000},
        {"naechste Id", 141, 0},
    };
    for (const Schaden& s : schaeden) {
        SCOPED_TRACE(s.name);
        std::string kaputt = bytes;
        std::memcpy(kaputt.data() + s.stelle, &s.wert, 4);
        EXPECT_EQ(laden(dir / "kaputt.bin", kaputt), 0);
        EXPECT_EQ(texte(), (std::vector<std::string>{"beide", "Frage", "neu"}));
    }
    // A game saved without a store leaves none open.
    std::string ohne = bytes.substr(0, kopf);
    ohne[140] = 0;
    EXPECT_EQ(laden(dir / "ohne.bin", ohne), 1);
    EXPECT_FALSE(News_Ist_Init());
}

// What a new program and a new manager start with, option by option, so that a changed
// default shows by its name. The words no option reads keep what a saved game has always
// held there.
TEST_F(News_Store, EachOptionStartsWithItsDefault)
{
    struct Fall {
        const char* name;
        int code, vorgabe;
    };
#define VORGABE(option, wert) Fall{#option, option, wert}
    const Fall faelle[] = {
        VORGABE(OPTION_ZUGZEIT, 0),
        VORGABE(OPTION_ANKUENDIGUNG_MENUE, 1),
        VORGABE(OPTION_ANKUENDIGUNG_SPIEL, 1),
        VORGABE(OPTION_AUSWECHSELN_OEFFNEN, 0),
        VORGABE(OPTION_ERGEBNISSE, 1),
        VORGABE(OPTION_TABELLE, 1),
        VORGABE(OPTION_ANKUENDIGUNG_NACH_SPIEL, 1),
        VORGABE(OPTION_AUTOSAVE, 1),
        VORGABE(OPTION_NETZWERK, 0),
        VORGABE(OPTION_MENUE_GLEITEN, 1),
        VORGABE(OPTION_ZEITUNG, 1),
        VORGABE(OPTION_HILFE, 5),
        VORGABE(OPTION_MUSIK, 1),
        VORGABE(OPTION_EFFEKTE, 1),
        VORGABE(OPTION_MANAGER_ANZAHL, 1),
    };
#undef VORGABE
    Team_Globale.aktives_team = 3; // a new manager's own settings
    for (const Fall& f : faelle) EXPECT_EQ(News_Optionen(f.code, 0, -9), f.vorgabe) << f.name;
    for (int slot = 0; slot < OPTIONEN_MANAGER; ++slot)
        EXPECT_EQ(News_Optionen(OPTION_MANAGER_TEAM, 0, slot), 0) << "manager slot " << slot;
    for (int wort : {1, 3, 26, 27, 28, 29}) EXPECT_EQ(News_Optionen(wort, 0, 5), 0) << "word " << wort;
    for (int wort : {2, 6, 7, 9, 10, 13, 15, 16, 17, 18, 20, 22, 23})
        EXPECT_EQ(News_Optionen(wort, 0, 5), 1) << "word " << wort;
}

// Every write is held to the option's range, and so is every block that is loaded; a
// manager slot's club is written as slot + 4 x club.
TEST_F(News_Store, WritesAndLoadsAreHeldToTheOptionsRanges)
{
    Team_Globale.aktives_team = 3;
    struct Fall {
        const char* name;
        int code, wert, gelesen;
    };
    const Fall faelle[] = {
        {"turn timer past ten minutes", OPTION_ZUGZEIT, 700000, 600000},
        {"turn timer below none", OPTION_ZUGZEIT, -60000, 0},
        {"weekly save 7", OPTION_AUTOSAVE, 7, 1},
        {"weekly save -1", OPTION_AUTOSAVE, -1, 0},
        {"nine managers", OPTION_MANAGER_ANZAHL, 9, OPTIONEN_MANAGER},
        {"no manager", OPTION_MANAGER_ANZAHL, 0, 1},
        {"a word no option reads", 7, 5, 1},
        {"help 300", OPTION_HILFE, 300, 255},
        {"help -1", OPTION_HILFE, -1, 0},
        {"a code the store does not hold", 77, 13, 13},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(News_Optionen(f.code, 1, f.wert), f.gelesen);
        EXPECT_EQ(News_Optionen(f.code, 0, 13), f.gelesen);
    }
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_TEAM, 1, Optionen_Manager_Team_Wert(2, 7)), 7);
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_TEAM, 0, 2), 7);
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_TEAM, 1, Optionen_Manager_Team_Wert(1, TEAM_MAX_ANZAHL + 5)),
              TEAM_MAX_ANZAHL - 1);
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_TEAM, 1, Optionen_Manager_Team_Wert(3, -1)), 0);
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_TEAM, 0, 2), 7) << "another slot stays";

    // A saved block with values out of range: each is held to its range when loaded.
    std::string bytes = speichern(dir / "news.bin");
    const auto setzen = [&](size_t stelle, int32_t wert) { std::memcpy(bytes.data() + stelle, &wert, 4); };
    setzen(offsetof(Optionen, manager_anzahl), 9);
    setzen(offsetof(Optionen, manager_team) + 4, 5000);
    setzen(offsetof(Optionen, option) + 4 * OPTION_ZUGZEIT, -1);
    setzen(offsetof(Optionen, option) + 4 * OPTION_AUTOSAVE, 7);
    setzen(offsetof(Optionen, option) + 4 * OPTION_NETZWERK, 3);
    const int ohne_option = 27; // a word no option reads
    setzen(offsetof(Optionen, option) + 4 * ohne_option, 1000);
    ASSERT_EQ(laden(dir / "news.bin", bytes), 1);
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_ANZAHL, 0, 0), OPTIONEN_MANAGER);
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_TEAM, 0, 1), TEAM_MAX_ANZAHL - 1);
    EXPECT_EQ(News_Optionen(OPTION_ZUGZEIT, 0, 0), 0);
    EXPECT_EQ(News_Optionen(OPTION_AUTOSAVE, 0, 0), 1);
    EXPECT_EQ(News_Optionen(OPTION_NETZWERK, 0, 0), 0) << "a single computer serves nothing";
    EXPECT_EQ(News_Optionen(ohne_option, 0, 0), 1);
}

TEST_F(News_Store, OptionsAndTheirGlobalParameters)
{
    // The club's settings live in the active club's manager record; none without one.
    EXPECT_EQ(News_Optionen(OPTION_MUSIK, 0, 9), 9);
    Team_Globale.aktives_team = 3;
    News_Optionen(OPTION_MUSIK, 1, 1);
    News_Optionen(OPTION_EFFEKTE, 1, 0);
    News_Optionen(OPTION_HILFE, 1, 17);
    EXPECT_EQ(News_Optionen(OPTION_MUSIK, 0, 0), 1);
    EXPECT_EQ(News_Optionen(OPTION_EFFEKTE, 0, 0), 0);
    EXPECT_EQ(News_Optionen(OPTION_HILFE, 0, 0), 17);
    EXPECT_EQ(static_cast<uint8_t*>(Team_Zeiger(MANAGER_OPTIONEN, 3, nullptr, READ))[2] & 3, 1);

    const std::string text = "ANZ_TEAMS 9\r\nOPTION_TIMER 600000\r\nSPIEL_FAST 1\r\n"
                             "MANAGER_TEAM 3\r\nMANAGER_TEAM 5\r\nMANAGER_TEAM 6\r\nMANAGER_TEAM 7\r\nMANAGER_TEAM 8\r\n"
                             "WERBUNG_VERTRAGSDAUER 20\r\nUNBEKANNT 1\r\n";
    ASSERT_TRUE(Read_Config_Open_MemBlock(text.data(), static_cast<int>(text.size()), READ_CONFIG_GLOBAL, 0, -1));
    std::vector<std::string> genommen;
    for (const char* k; *(k = Read_Config_Next_Entry(nullptr, true));)
        if (News_Global_Cfg_Befehl(k)) genommen.push_back(k);
    Read_Config_Close();
    EXPECT_EQ(genommen.size(), 9u);
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_ANZAHL, 0, 0), 4);
    EXPECT_EQ(News_Optionen(OPTION_ZUGZEIT, 0, 0), 540000);
    EXPECT_EQ(Kalender_Get_Spiel_Fast(), 1);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(News_Optionen(OPTION_MANAGER_TEAM, 0, slot), 3 + (slot ? slot + 1 : 0));
    Kalender_Set_Spiel_Fast(0);
}

// The network option is the network mode: it reads on (3) only while this computer serves
// a game, a write switches nothing, and the saved block carries it as the mode has it.
TEST_F(News_Store, TheNetworkOptionIsTheNetworkMode)
{
    const size_t wort = offsetof(Optionen, option) + 4 * OPTION_NETZWERK;
    struct Fall {
        Netzmodus modus;
        int wert;
    };
    for (const Fall f : {Fall{Netzmodus::Allein, 0}, Fall{Netzmodus::Client, 0}, Fall{Netzmodus::Server, 3}}) {
        SCOPED_TRACE(static_cast<int>(f.modus));
        Netzwerk_Modus_Setzen(f.modus);
        News_Optionen(OPTION_NETZWERK, 1, 3 - f.wert);
        EXPECT_EQ(News_Optionen(OPTION_NETZWERK, 0, 0), f.wert);
        const std::string bytes = speichern(dir / "news.bin");
        int32_t gespeichert = -1;
        std::memcpy(&gespeichert, bytes.data() + wort, 4);
        EXPECT_EQ(gespeichert, f.wert);
    }
    // A block saved on a server, loaded on a single computer: off.
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    const std::string bytes = speichern(dir / "news.bin");
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    ASSERT_EQ(laden(dir / "news.bin", bytes), 1);
    EXPECT_EQ(News_Optionen(OPTION_NETZWERK, 0, 0), 0);
}

// ---- requests of a network game ------------------------------------------------------------

struct Netz : News_Store {
    void SetUp() override
    {
        News_Store::SetUp();
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        Internet_Sitzung.aktuelles_team = 3;
    }
    static std::vector<int> ids(const void* block, int laenge)
    {
        std::vector<int> r;
        const uint8_t* p = static_cast<const uint8_t*>(block);
        for (int pos = 0; pos + 4 <= laenge;) {
            const int32_t id = feld(p + pos, 0);
            if (id == 0) break;
            const int32_t l = feld(p + pos, 2);
            r.push_back(id);
            pos += 60 + (l ? l + 1 : 0);
            pos += 4 - pos % 4;
        }
        return r;
    }
};

TEST_F(Netz, AClientFetchesOnlyItsOwnNewsThatItDoesNotHold)
{
    for (int i = 1; i <= 10; ++i) News_Neu(-1, i == 5 ? 7 : 3, -1, 4, nullptr, "Nachricht %d", i);
    const int b = News_Get_Id(0) - 1;
    const int32_t liste[3] = {2, b + 4, b + 9};
    const std::vector<int> rest = {b + 1, b + 2, b + 3, b + 6, b + 7, b + 8, b + 10};
    void* block = nullptr;
    int tag = -1, gegner = 0;
    const int n = News_Internet_Server_Send_Neue(&block, &tag, &gegner, liste, sizeof liste, -1);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(ids(block, n), rest);
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(gegner, -1);

    // A client on the other side stores what came, under the server's ids.
    const std::vector<uint8_t> antwort(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + n);
    W32_Memory_H_Free(block);
    static const std::vector<uint8_t>* zu_senden;
    zu_senden = &antwort;
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        if (request != Anfrage_Id(Anfrage::NEWS_NEU)) return 0;
        void** ausgabe = va_arg(werte, void**);
        *va_arg(werte, int*) = 0;
        *va_arg(werte, int*) = -1;
        // The remote call hands the answer over as a block of its own.
        *ausgabe = W32_Memory_H_Alloc(zu_senden->size(), nullptr);
        std::memcpy(*ausgabe, zu_senden->data(), zu_senden->size());
        return static_cast<int>(zu_senden->size());
    });
    News_Init();
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    EXPECT_EQ(News_Internet_Client_Get_Neue(3), 7);
    EXPECT_EQ(walk(3, -1), rest);
    EXPECT_EQ(std::string(News_Get_Text(3)), "Nachricht 6");
    // A reply whose lengths run past its end stores what came before, and nothing past it.
    std::vector<uint8_t> kaputt = antwort;
    const int32_t riesig = 20000;
    std::memcpy(kaputt.data() + 8, &riesig, 4);
    zu_senden = &kaputt;
    News_Init();
    EXPECT_EQ(News_Internet_Client_Get_Neue(3), 0);
    kaputt.resize(100);
    std::memcpy(kaputt.data() + 8, antwort.data() + 8, 4);
    News_Init();
    EXPECT_EQ(News_Internet_Client_Get_Neue(3), 1);
    Internet_Client_Read_Hook_Setzen(nullptr);

    // The server answers nothing for another club, or for a list that claims more ids
    // than it holds.
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    News_Init();
    News_Neu(-1, 7, -1, 4, nullptr, "fuer 7");
    block = nullptr;
    EXPECT_EQ(News_Internet_Server_Send_Neue(&block, &tag, &gegner, liste, sizeof liste, 7), 0);
    EXPECT_EQ(block, nullptr);
    const int32_t falsch[2] = {1000, 1};
    EXPECT_EQ(News_Internet_Server_Send_Neue(&block, &tag, &gegner, falsch, sizeof falsch, 3), 0);
    EXPECT_EQ(block, nullptr);
}

TEST_F(Netz, AClientMayNotSendQuestionsRepliesOrBinaryNewsNorSpeakForAnotherClub)
{
    const std::vector<uint8_t> daten = block(5, 3, 7, 40, 1000000, 5, 12, 0, 0, 1);
    const char text[] = "hallo";
    struct Fall {
        const char* name;
        int sender, empfaenger, empfaenger_2, flags;
        bool genommen;
    };
    const std::vector<Fall> faelle = {
        {"an sich selbst", 3, 3, -1, 4, true},
        {"an einen anderen Manager", 3, 7, -1, 4, false},
        {"an sich und einen anderen", 3, 3, 7, 4, false},
        {"an alle", 3, -1, -1, 4, false},
        {"Zugende an alle", 3, -1, -1, 0x4004, true},
        {"an sich selbst von einem anderen", 7, 3, -1, 4, true},
        {"Antwort", 3, 7, -1, 2, false},
        {"Antwort mit Meldung", 3, 3, -1, 0x1006, false},
        {"Frage", 3, 7, -1, 0x1001, false},
        {"Binaer", 3, 7, -1, 0x8002000, false},
        {"kein Team", 3, 99, -1, 4, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int vorher = News_Anzahl();
        const int id = News_Internet_Server_Eintragen(f.sender, f.empfaenger, f.empfaenger_2, f.flags, daten.data(),
                                                      40, text, sizeof text);
        EXPECT_EQ(id != 0, f.genommen);
        EXPECT_EQ(News_Anzahl(), vorher + (f.genommen ? 1 : 0));
        if (f.genommen) { EXPECT_EQ(News_Get_Id(News_Anzahl() - 1), id); }
    }
    // Another club as sender to another club: refused, and the client is told.
    const int vorher = News_Anzahl();
    EXPECT_EQ(News_Internet_Server_Eintragen(7, 5, -1, 4, daten.data(), 40, text, sizeof text), 0);
    ASSERT_EQ(News_Anzahl(), vorher + 1);
    EXPECT_EQ(std::string(News_Get_Text(vorher)), "Falscher Absender: hallo");
    EXPECT_GE(News_Get_Flags(vorher, 3), 0);
    // Blocks and texts of the wrong size are not read.
    EXPECT_EQ(News_Internet_Server_Eintragen(3, 7, -1, 4, daten.data(), 39, text, sizeof text), 0);
    EXPECT_EQ(News_Internet_Server_Eintragen(3, 7, -1, 4, daten.data(), 40, text, 1), 0);
    const char offen[3] = {'a', 'b', 'c'};
    EXPECT_NE(News_Internet_Server_Eintragen(3, 3, -1, 4, daten.data(), 40, offen, 3), 0);
    EXPECT_EQ(std::string(News_Get_Text(News_Anzahl() - 1)), "ab");
    // The judge has no reply to carry out.
    EXPECT_EQ(walk(-1, NEWS_ANTWORT), (std::vector<int>{}));
}

// The one news a client sends to the other managers is its turn's end: the server
// words it from its own records, and a club has one such notice at a time.
TEST_F(Netz, AClientsTurnEndNoticeIsWordedByTheServerAndReplacesItsLastOne)
{
    Team_Globale.aktives_team = 3;
    News_Zug_Beendet();
    Team_Globale.aktives_team = -1;
    ASSERT_EQ(News_Anzahl(), 1);
    const std::string eigen = News_Get_Text(0);
    std::vector<uint8_t> daten(40, 0x11);
    const char falsch[] = "Die Verbindung zum Server ist abgebrochen.";
    for (int i = 0; i < 5; ++i) {
        const int id = News_Internet_Server_Eintragen(3, -1, -1, NEWS_ZUG_ENDE | NEWS_MELDUNG, daten.data(), 40, falsch,
                                                      sizeof falsch);
        ASSERT_NE(id, 0);
        ASSERT_EQ(News_Anzahl(), 1);
        EXPECT_EQ(News_Get_Id(0), id);
        EXPECT_EQ(std::string(News_Get_Text(0)), eigen);
        EXPECT_EQ(News_Get_Absender(0), 3);
        EXPECT_GE(News_Get_Flags(0, 7), 0);
        EXPECT_EQ(News_Get_Daten(0)[4], 3) << "the block names the club";
    }
}

// A client that never looks at its own news cannot fill the file (a full file pushes
// the oldest news of every club out): what it enters for itself, and the notes on its
// false senders, stop at a bound. A news looked at makes room again.
TEST_F(Netz, AClientsOwnNewsStopAtABoundUntilItLooksAtThem)
{
    ASSERT_EQ(News_Neu(-1, 7, -1, 4, nullptr, "fuer 7"), 1);
    const int fuer_7 = News_Get_Id(0);
    std::vector<uint8_t> daten(40, 0);
    const char text[] = "noch eine";
    int genommen = 0, letzte = 0;
    for (int i = 0; i < 200; ++i) {
        const bool falscher_absender = i % 2;
        const int id = News_Internet_Server_Eintragen(falscher_absender ? 7 : 3, falscher_absender ? 7 : 3, -1, 4,
                                                      daten.data(), 40, text, sizeof text);
        if (id) letzte = id;
        genommen += id != 0;
    }
    EXPECT_GT(genommen, 0);
    EXPECT_LT(genommen, 100);
    EXPECT_LT(News_Anzahl(), 100);
    EXPECT_GE(News_Index_Von_Id(fuer_7), 0);
    EXPECT_EQ(News_Internet_Server_Eintragen(3, 3, -1, 4, daten.data(), 40, text, sizeof text), 0);
    News_Internet_Server_Set(letzte, 3, -1, NEWS_SET_LOESCHEN);
    EXPECT_NE(News_Internet_Server_Eintragen(3, 3, -1, 4, daten.data(), 40, text, sizeof text), 0);
}

TEST_F(Netz, AClientChangesOnlyItsOwnFlagsAndOnlyTakesThemAway)
{
    ASSERT_EQ(News_Neu(-1, 3, 7, 0x104, nullptr, "beide"), 1);
    const int id = News_Get_Id(0);
    News_Internet_Server_Set(id, 7, -1, NEWS_SET_LOESCHEN);
    EXPECT_EQ(News_Get_Flags(0, 7), 0x40000104);
    News_Internet_Server_Set(id, 3, NEWS_ANTWORT, NEWS_SET_ODER);
    News_Internet_Server_Set(id, 3, NEWS_FRAGE, NEWS_SET_SETZEN);
    News_Internet_Server_Set(id, 3, NEWS_FRAGE, NEWS_SET_XOR);
    EXPECT_EQ(News_Get_Flags(0, 3), 0x40000104);
    News_Internet_Server_Set(id, -1, 0x100, NEWS_SET_LOESCHEN);
    EXPECT_EQ(News_Get_Flags(0, 3), 0x40000004);
    News_Internet_Server_Set(id, 3, -1, NEWS_SET_LOESCHEN);
    EXPECT_EQ(News_Get_Flags(0, 3), -1);
    EXPECT_EQ(News_Get_Flags(0, 7), 0x40000104);
    News_Internet_Server_Set(id + 100, 3, -1, NEWS_SET_LOESCHEN);
    EXPECT_EQ(News_Anzahl(), 1);
}

} // namespace
