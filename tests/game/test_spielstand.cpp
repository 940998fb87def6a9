// The save game on the shipped world after days of play, saved and loaded the way the
// load and save panels and the quick-save key ask for it: through the calendar's
// actions and its key handler.
#include "season/spielstand_welt.h"

#include "platform/sortmisch.h"
#include "season/spiele_test.h"
#include "season/spielstand_test.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>

using namespace spielstand_test;

namespace {

constexpr int TAGE_LANG = 182; // half a season: from 3 July 2009 to the first match day of 2010
constexpr int TAGE_KURZ = 3;

std::vector<std::string> temporaere_dateien()
{
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(W32_Dir_Tabelle[W32_DIR_SPIELSTAND]))
        if (e.path().filename().string().find(".tsl.") != std::string::npos) r.push_back(e.path().string());
    return r;
}

} // namespace

// Save, load, save again: the second file is the first byte for byte, so the load
// brought back every block the save wrote. The load and the second save run in one pass
// of the key handler (the load request and the quick-save key in the same frame), so no
// frame of play lies between them.
// A load keeps the larger of the running and the saved event array of the match store,
// and the save writes that array whole: when the match day played after the save grew
// it, the file after going back is longer by its empty slots. So the round trip is made
// twice: the first shows the array kept, the second starts from a save with the room the
// next match day needs (the load brings the random table back, so it is the same match
// day) and must give the same bytes.
TEST_F(Spielstand_Welt, SaveLoadSaveGivesTheSameBytesAfterHalfASeason)
{
    while (Kalender_Get_Tag() <= TAGE_LANG) ASSERT_TRUE(tag()) << "Tag " << Kalender_Get_Tag();
    const int gespeichert = Kalender_Get_Tag();
    EXPECT_NE(std::string(Kalender_Datum_Text_Kurz(-1, 0)).find(".2010"), std::string::npos);

    taste('k');
    schleife();
    EXPECT_EQ(meldung_schliessen(), Screen_Texte[TEXT_KALENDER_SCREEN][19]);
    ASSERT_GT(bytes(slot_pfad(0)).size(), 100000u);
    EXPECT_EQ(Spielstand_Get_Letzter_Slot(), 0);

    // A match day further on, then back to the saved day and saved again at once.
    const auto weiter_und_zurueck = [&] {
        EXPECT_TRUE(tag());
        EXPECT_GT(Kalender_Get_Tag(), gespeichert);
        const int kapazitaet = Spiele_Get_Ereignis_Kapazitaet();
        EXPECT_EQ(Kalender_Aktion(Ablauf_Aktion::Laden, 0), 1);
        taste('k');
        schleife(0);
        meldung_schliessen();
        EXPECT_EQ(Kalender_Get_Tag(), gespeichert);
        EXPECT_EQ(Spiele_Get_Ereignis_Kapazitaet(), kapazitaet);
        return bytes(slot_pfad(0));
    };
    const std::vector<char> erste = weiter_und_zurueck();
    const std::vector<char> zweite = weiter_und_zurueck();
    ASSERT_EQ(zweite.size(), erste.size());
    EXPECT_TRUE(zweite == erste);

    // The loaded game plays on.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(tag());
    EXPECT_GT(Kalender_Get_Tag(), gespeichert);
}

// Damaged saves: cut at 20 lengths, or with a byte of the scrambled part changed. Each
// is refused with the damaged-save message, the game is exactly as before (a save made
// right after the refusal equals one made right before it), and the days go on.
TEST_F(Spielstand_Welt, DamagedSavesAreRefusedAndTheGameGoesOn)
{
    for (int i = 0; i < TAGE_KURZ; ++i) ASSERT_TRUE(tag());
    const int tag_vorher = Kalender_Get_Tag();
    // The key handler run by itself: no frame's draw moves the random table between the
    // two saves. Action 5 gives the first save the same pending bytes a load leaves.
    Kalender_Aktion(Ablauf_Aktion::Marke, 0);
    Kalender_Tastatur('k');
    meldung_schliessen();
    const std::vector<char> gut = bytes(slot_pfad(0));
    ASSERT_GT(gut.size(), 100000u);

    std::vector<std::vector<char>> kaputt;
    for (int i = 0; i < 20; ++i) {
        // Cuts from just past the header's magic and version to one byte short.
        const size_t laenge = 15 + (gut.size() - 16) * static_cast<size_t>(i) / 19;
        kaputt.emplace_back(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(laenge));
    }
    for (size_t stelle : {size_t{119}, size_t{120}, size_t{121}, size_t{500}, gut.size() / 3, gut.size() / 2,
                          gut.size() - 2, gut.size() - 1}) {
        std::vector<char> b = gut;
        b[stelle] = static_cast<char>(b[stelle] ^ 0x20);
        kaputt.push_back(b);
    }
    for (size_t i = 0; i < kaputt.size(); ++i) {
        SCOPED_TRACE(i);
        schreiben(slot_pfad(4), kaputt[i]);
        ASSERT_EQ(Kalender_Aktion(Ablauf_Aktion::Laden, 4), 1);
        Kalender_Tastatur(0);
        EXPECT_EQ(meldung_schliessen(), SPIELSTAND_TEXT_DEFEKT);
        EXPECT_EQ(W32_Win_Quit_Status, 0);
        EXPECT_EQ(Kalender_Get_Tag(), tag_vorher);
        Kalender_Tastatur('k');
        meldung_schliessen();
        const std::vector<char> danach = bytes(slot_pfad(0));
        ASSERT_EQ(danach.size(), gut.size());
        EXPECT_TRUE(danach == gut);
        // The refused slot is not the one offered next time.
        EXPECT_EQ(Spielstand_Get_Letzter_Slot(), 0);
    }
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(tag());
    EXPECT_GT(Kalender_Get_Tag(), tag_vorher);
    // A load that fails later on puts back the game as it is then, not as an earlier one found it.
    const int tag_spaeter = Kalender_Get_Tag();
    schreiben(slot_pfad(4), kaputt.back());
    ASSERT_EQ(Kalender_Aktion(Ablauf_Aktion::Laden, 4), 1);
    Kalender_Tastatur(0);
    EXPECT_EQ(meldung_schliessen(), SPIELSTAND_TEXT_DEFEKT);
    EXPECT_EQ(Kalender_Get_Tag(), tag_spaeter);
}

// Files that are no save of this game's version are refused before anything is read; a
// missing file silently. Only three characters of the version count.
TEST_F(Spielstand_Welt, OtherFilesAndVersionsAreRefusedWithTheirMessages)
{
    ASSERT_TRUE(tag());
    Kalender_Aktion(Ablauf_Aktion::Speichern, 1);
    schleife();
    meldung_schliessen();
    const std::vector<char> gut = bytes(slot_pfad(1));
    const int tag_gespeichert = Kalender_Get_Tag();
    ASSERT_TRUE(tag());

    struct Fall {
        const char* was;
        size_t stelle;
        const char* neu;
        std::string meldung;
        bool geladen;
    };
    const std::string pfad = slot_pfad(2);
    const std::string fremd = std::string(SPIELSTAND_TEXT_KEIN_SPIELSTAND).replace(
        std::string(SPIELSTAND_TEXT_KEIN_SPIELSTAND).find("%s"), 2, pfad);
    const Fall faelle[] = {
        {"magic", 0, "Velquistor", fremd, false},
        {"0.10", 10, "0.10", SPIELSTAND_TEXT_VERSION, false},
        {"1.10", 10, "1.10", SPIELSTAND_TEXT_VERSION, false},
        {"2.00", 10, "2.00", SPIELSTAND_TEXT_VERSION, false},
        {"1.01", 10, "1.01", "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<char> b = gut;
        std::copy(f.neu, f.neu + std::strlen(f.neu), b.begin() + static_cast<std::ptrdiff_t>(f.stelle));
        schreiben(pfad, b);
        const int tag_vorher = Kalender_Get_Tag();
        ASSERT_EQ(Kalender_Aktion(Ablauf_Aktion::Laden, 2), 1);
        schleife(0);
        EXPECT_EQ(meldung_schliessen(), f.meldung);
        EXPECT_EQ(Kalender_Get_Tag(), f.geladen ? tag_gespeichert : tag_vorher);
        EXPECT_EQ(Spielstand_Get_Letzter_Slot(), f.geladen ? 2 : 1);
        if (f.geladen) {
            ASSERT_TRUE(tag());
        }
    }
    std::filesystem::remove(pfad);
    const int tag_vorher = Kalender_Get_Tag();
    ASSERT_EQ(Kalender_Aktion(Ablauf_Aktion::Laden, 2), 1);
    schleife(0);
    EXPECT_EQ(meldung_schliessen(), "");
    EXPECT_EQ(Kalender_Get_Tag(), tag_vorher);
}

// The disk fills half way through a save: the manager is told, the slot keeps the game
// it held, no temporary file is left, and the slot offered first stays the last good one.
TEST_F(Spielstand_Welt, ASaveThatFailsHalfWayLeavesTheOldSlotLoadable)
{
    ASSERT_TRUE(tag());
    Kalender_Aktion(Ablauf_Aktion::Speichern, 3);
    schleife();
    EXPECT_EQ(meldung_schliessen(), Screen_Texte[TEXT_KALENDER_SCREEN][19]);
    const std::vector<char> alt = bytes(slot_pfad(3));
    const int tag_alt = Kalender_Get_Tag();
    ASSERT_TRUE(tag());
    Kalender_Aktion(Ablauf_Aktion::Speichern, 5);
    schleife();
    meldung_schliessen();
    ASSERT_EQ(Spielstand_Get_Letzter_Slot(), 5);
    ASSERT_TRUE(tag());

    // Files of this process may grow to half a save, no further.
    struct rlimit vorher {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit halb = vorher;
    halb.rlim_cur = alt.size() / 2;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &halb), 0);
    Kalender_Aktion(Ablauf_Aktion::Speichern, 3);
    schleife();
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal_vorher);

    EXPECT_EQ(meldung_schliessen(), SPIELSTAND_TEXT_GESPEICHERT_NICHT);
    EXPECT_EQ(W32_Win_Quit_Status, 0);
    EXPECT_TRUE(bytes(slot_pfad(3)) == alt);
    EXPECT_TRUE(temporaere_dateien().empty());
    EXPECT_EQ(Spielstand_Get_Letzter_Slot(), 5);

    // The game goes on, and the old slot loads.
    ASSERT_TRUE(tag());
    Kalender_Aktion(Ablauf_Aktion::Laden, 3);
    schleife(0);
    EXPECT_EQ(meldung_schliessen(), "");
    EXPECT_EQ(Kalender_Get_Tag(), tag_alt);
    EXPECT_EQ(Spielstand_Get_Letzter_Slot(), 3);
    ASSERT_TRUE(tag());
}

// Ten slots, nine saved from the panel on nine days and the tenth by the weekly
// autosave: the slot list reads each one's record, and an empty or foreign slot has none.
TEST_F(Spielstand_Welt, TenSlotsAreListedWithTheirTexts)
{
    News_Optionen(OPTION_AUTOSAVE, 1, 1);
    const int team = Team_Globale.aktives_team;
    // The club's balance on every day a turn began: the salaries after each match take it
    // below zero within a few match days.
    std::vector<int> konten{Bank_Get_Kontostand(team, 0, -1)};
    for (int slot = 0; slot < 9; ++slot) {
        ASSERT_TRUE(tag());
        konten.push_back(Bank_Get_Kontostand(team, 0, -1));
        Kalender_Aktion(Ablauf_Aktion::Speichern, slot);
        schleife();
        meldung_schliessen();
    }
    while (Kalender_Get_Tag() < 14) {
        ASSERT_TRUE(tag());
        konten.push_back(Bank_Get_Kontostand(team, 0, -1));
    }
    ASSERT_TRUE(std::filesystem::exists(slot_pfad(9)));

    const std::string manager = Team_String(TEAM_MANAGER_NAME, team, nullptr, 0);
    const std::string kurz = Team_String(TEAM_KURZNAME_ZEIGER, team, nullptr, 0);
    EXPECT_EQ(manager, std::string(Screen_Texte[TEXT_VOSK_ZUSATZ][104]));  // the quick path's default name
    for (int slot = 0; slot < SPIELSTAND_SLOTS; ++slot) {
        SCOPED_TRACE(slot);
        Spielstand_Info info;
        ASSERT_EQ(Spielstand_Lese_Info(slot, &info), 1);
        // Saved without a typed description, a slot is named by its number.
        EXPECT_EQ(std::string(info.beschreibung), slot == 9 ? std::string(Screen_Texte[TEXT_KALENDER_SCREEN][25])
                                                            : "Spielstand " + std::to_string(slot));
        EXPECT_EQ(std::string(info.manager), manager);
        EXPECT_EQ(std::string(info.team_name), kurz);
        EXPECT_EQ(info.team, team);
        if (slot < 9) EXPECT_EQ(info.kontostand, konten[static_cast<size_t>(slot) + 1]);
        else EXPECT_NE(std::find(konten.begin(), konten.end(), info.kontostand), konten.end()) << info.kontostand;
        EXPECT_GT(info.staerke, 0);
    }
    EXPECT_EQ(std::string(Screen_Texte[TEXT_KALENDER_SCREEN][25]), "Automatische Sicherung");
    // The autosave slot is not the one offered first, the last panel save is.
    EXPECT_EQ(Spielstand_Get_Letzter_Slot(), 8);

    Spielstand_Info info;
    std::filesystem::remove(slot_pfad(4));
    EXPECT_EQ(Spielstand_Lese_Info(4, &info), 0);
    EXPECT_EQ(info.beschreibung[0], 0);
    schreiben(slot_pfad(5), {'n', 'i', 'c', 'h', 't', 's'});
    EXPECT_EQ(Spielstand_Lese_Info(5, &info), 0);
    EXPECT_EQ(Spielstand_Lese_Info(10, &info), 0);
    EXPECT_EQ(Spielstand_Lese_Info(-1, &info), 0);
}

// A game saved on a server loads as a game on this computer alone.
TEST_F(Spielstand_Welt, AGameSavedOnAServerLoadsAsAGameOnThisComputerAlone)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    EXPECT_EQ(News_Optionen(OPTION_NETZWERK, 0, 0), 3) << "the option shows the server";
    ASSERT_EQ(Kalender_Aktion(Ablauf_Aktion::Speichern, 6), 1);
    Kalender_Tastatur(0);
    EXPECT_EQ(meldung_schliessen(), Screen_Texte[TEXT_KALENDER_SCREEN][19]);
    ASSERT_EQ(Kalender_Aktion(Ablauf_Aktion::Laden, 6), 1);
    Kalender_Tastatur(0);
    EXPECT_EQ(meldung_schliessen(), "");
    EXPECT_FALSE(Netzwerk_Ist_Netzspiel());
    EXPECT_EQ(News_Optionen(OPTION_NETZWERK, 0, 0), 0);
    EXPECT_EQ(Spielstand_Get_Letzter_Slot(), 6);
    ASSERT_TRUE(tag());
}

// The settings cache names one file by one number in every call: the set the
// competition reader wrote is the set that is named, loaded and deleted.
TEST_F(Spielstand_Welt, TheSettingsCacheIsReadUnderTheNumberItWasWrittenWith)
{
    char name[SPIELSTAND_CONFIG_NAME_LAENGE];
    std::memset(name, 'x', sizeof name);
    ASSERT_EQ(Spielstand_Config_Bin_Name(1, name), 1);
    EXPECT_STREQ(name, "test");

    // The cache brings back the clubs as the configuration files defined them.
    const std::string verein = Team_Fix_Array[5].name;
    std::strcpy(Team_Fix_Array[5].name, "Umbenannt");
    std::memset(name, 0, sizeof name);
    ASSERT_EQ(Spielstand_Config_Bin_Laden(1, name), 1);
    EXPECT_STREQ(name, "test");
    EXPECT_EQ(std::string(Team_Fix_Array[5].name), verein);

    // A name of the whole 100 bytes, without its zero, comes back as those bytes.
    char lang[SPIELSTAND_CONFIG_NAME_LAENGE];
    for (size_t i = 0; i < sizeof lang; ++i) lang[i] = static_cast<char>('a' + i % 26);
    ASSERT_EQ(Spielstand_Config_Bin_Speichern(3, lang), 1);
    ASSERT_EQ(Spielstand_Config_Bin_Name(3, name), 1);
    EXPECT_EQ(std::memcmp(name, lang, sizeof lang), 0);
    EXPECT_EQ(Spielstand_Config_Bin_Laden(2, nullptr), 0);
    EXPECT_EQ(Spielstand_Config_Bin_Laden(3, nullptr), 1);

    Spielstand_Config_Bin_Loeschen(1);
    EXPECT_EQ(Spielstand_Config_Bin_Name(1, name), 0);
    EXPECT_EQ(Spielstand_Config_Bin_Laden(1, nullptr), 0);
    EXPECT_EQ(Spielstand_Config_Bin_Laden(0, nullptr), 0);

    // A file of the right name with another marker exists, but has no name and no sets.
    char pfad[W32_DIR_LAENGE + 32];
    Spielstand_Config_Pfad(pfad, sizeof pfad, 4);
    std::vector<char> fremd(200, 'y');
    std::memcpy(fremd.data(), "<!-BIN-!conf01>", 16);
    schreiben(pfad, fremd);
    std::memset(name, 'z', sizeof name);
    EXPECT_EQ(Spielstand_Config_Bin_Name(4, name), 1);
    EXPECT_EQ(name[0], 'z');
    EXPECT_EQ(Spielstand_Config_Bin_Laden(4, name), 0);
    EXPECT_EQ(Spielstand_Config_Bin_Name(7, name), 0);
}
