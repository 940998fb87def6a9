// The fuzz targets of fuzz/ in the normal suite: every target takes the valid inputs its
// seed step makes, and every input the fuzzer ever found (tests/fuzz/funde/<target>/)
// is replayed under the sanitizers. The findings that were faults are checked for the
// reader's answer as well.
#include "net/netzmanager.h"
#include "welt.h"
#include "ziel.h"

#include "box_capture.h"
#include "club/spieler.h"
#include "club/spielerdaten.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "club/teamdaten_test.h"
#include "gfx/font.h"
#include "gfx/rastport.h"
#include "gfx/rastport_test.h"
#include "gfx/resf.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "os/os_clock_test.h"
#include "platform/compress.h"
#include "platform/w32_memory.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/news_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path FUNDE = fs::path(TESSAROL_SOURCE_DIR) / "tests" / "fuzz" / "funde";

const Fuzz_Ziel* ziel(const std::string& name)
{
    for (const Fuzz_Ziel& z : Fuzz_Ziele())
        if (name == z.name) return &z;
    return nullptr;
}

std::vector<std::string> ziel_namen()
{
    std::vector<std::string> n;
    for (const Fuzz_Ziel& z : Fuzz_Ziele()) n.push_back(z.name);
    return n;
}

Fuzz_Bytes fund(const std::string& ziel_name, const std::string& datei)
{
    Fuzz_Bytes b = Fuzz_Datei_Lesen((FUNDE / ziel_name / datei).string());
    EXPECT_FALSE(b.empty()) << ziel_name << "/" << datei;
    return b;
}

struct Umgebung : ::testing::Test {
    void SetUp() override { Fuzz_Umgebung_Auf(); }
    void TearDown() override { Fuzz_Umgebung_Ab(); }
    Box_Capture cap; // the readers' debug lines stay out of the log
};

struct Ziel_Test : Umgebung, ::testing::WithParamInterface<std::string> {};

// Where two pictures of the world part: the first byte that differs (or the shorter
// one's end), and the lengths; empty when they are alike.
std::string unterschied(const Fuzz_Bytes& a, const Fuzz_Bytes& b)
{
    if (a == b) return {};
    const auto m = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return "byte " + std::to_string(m.first - a.begin()) + " of " + std::to_string(a.size()) + " / " +
           std::to_string(b.size());
}

TEST_P(Ziel_Test, TakesTheSeedsItsWritersMake)
{
    const Fuzz_Ziel* z = ziel(GetParam());
    ASSERT_NE(z, nullptr);
    const std::vector<Fuzz_Bytes> saat = z->saat();
    ASSERT_FALSE(saat.empty());
    for (size_t i = 0; i < saat.size(); ++i) {
        EXPECT_EQ(z->lauf(saat[i].data(), saat[i].size()), 1) << "seed " << i;
        EXPECT_TRUE(Fuzz_Speicher_Heil()) << "seed " << i;
    }
}

TEST_P(Ziel_Test, ReplaysEveryFinding)
{
    const Fuzz_Ziel* z = ziel(GetParam());
    ASSERT_NE(z, nullptr);
    const fs::path ordner = FUNDE / GetParam();
    if (!fs::exists(ordner)) {
        GTEST_SKIP() << "no findings for " << GetParam();
    }
    int n = 0;
    for (const fs::directory_entry& d : fs::directory_iterator(ordner)) {
        const Fuzz_Bytes b = Fuzz_Datei_Lesen(d.path().string());
        z->lauf(b.data(), b.size()); // the sanitizers and the guard words judge the run
        EXPECT_TRUE(Fuzz_Speicher_Heil()) << d.path();
        ++n;
    }
    EXPECT_GT(n, 0);
}

// A target that keeps its world from run to run puts back all a run changed: its first
// seed, run on the world just built, on the world put back once and again after a
// hundred other inputs (seeds with bytes changed or cut short), leaves the world alike
// each time. A target that keeps no world has nothing to put back.
TEST_P(Ziel_Test, AnInputFindsTheWorldAsTheFirstRunFoundIt)
{
    const Fuzz_Ziel* z = ziel(GetParam());
    ASSERT_NE(z, nullptr);
    // The calendar writes how long the current turn has run.
    Os_Clock_Hook_Setzen([] { return 7200000u; });
    Fuzz_Behaltenes_Abbauen();
    const std::vector<Fuzz_Bytes> saat = z->saat();
    ASSERT_FALSE(saat.empty());
    Fuzz_Behaltenes_Abbauen();
    Fuzz_Bytes abdruck;
    Fuzz_Abdruck = &abdruck;
    // Only the runs compared leave their picture: taking it costs as much as a run.
    const auto lauf = [&](const Fuzz_Bytes& b) {
        abdruck.clear();
        Fuzz_Abdruck = &abdruck;
        const int ok = z->lauf(b.data(), b.size());
        Fuzz_Abdruck = nullptr;
        Fuzz_Bytes ergebnis = abdruck;
        ergebnis.push_back(static_cast<uint8_t>(ok));
        return ergebnis;
    };
    const Fuzz_Bytes erst = lauf(saat[0]);
    if (erst.size() > 1) {
        EXPECT_EQ(unterschied(lauf(saat[0]), erst), "") << "second run";
        std::mt19937 zufall(4711);
        for (int i = 0; i < 100; ++i) {
            Fuzz_Bytes b = saat[static_cast<size_t>(i) % saat.size()];
            if (b.empty()) continue;
            for (int k = 0; k < 1 + i % 8; ++k) b[zufall() % b.size()] = static_cast<uint8_t>(zufall());
            if (i % 5 == 0) b.resize(zufall() % b.size());
            z->lauf(b.data(), b.size());
        }
        EXPECT_EQ(unterschied(lauf(saat[0]), erst), "") << "after other inputs";
    }
    Fuzz_Abdruck = nullptr;
    Fuzz_Behaltenes_Abbauen();
    Os_Clock_Hook_Setzen(nullptr);
    // The targets of a running game or a network session: building it costs far more
    // than an input, so each of them must keep it.
    const std::vector<std::string> behalten = {"serverschleife", "client_antworten", "spielstand",
                                               "spielstand_bloecke", "spiele_netz", "wettbewerb_netz",
                                               "netzplaetze", "spielankuendigung", "spielankuendigung_eintraege"};
    const bool muss = std::find(behalten.begin(), behalten.end(), GetParam()) != behalten.end();
    EXPECT_TRUE(erst.size() > 1 || !muss) << GetParam() << " builds its world for every input";
    if (erst.size() <= 1 && !muss) GTEST_SKIP() << GetParam() << " keeps no world";
}

INSTANTIATE_TEST_SUITE_P(Alle, Ziel_Test, ::testing::ValuesIn(ziel_namen()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// A folder of findings that names no target would never be replayed.
TEST(Funde, EveryFolderNamesATarget)
{
    for (const fs::directory_entry& d : fs::directory_iterator(FUNDE)) {
        if (!d.is_directory()) continue;
        EXPECT_NE(ziel(d.path().filename().string()), nullptr) << d.path();
    }
}

using Fund = Umgebung;

// A stored bitmap of 0x7fffffff x 0x7fffffff pixels at depth 0x10000000: the depth is
// refused before any size is computed from it.
TEST_F(Fund, BitmapDepthIsCheckedBeforeItsSizes)
{
    const Fuzz_Bytes b = fund("rastport", "bitmap_tiefe_riesig");
    EXPECT_EQ(Bitmap_Lesen_Speicher(b.data(), b.size(), nullptr), nullptr);
    EXPECT_EQ(Bitmap_Pixelbytes(INT_MAX), 0);
    EXPECT_EQ(Bitmap_Pixelbytes(16), 2);
    // A bitmap of a known depth but a size beyond the 32-bit fields is refused too.
    Fuzz_Bytes gross = b;
    const int32_t tiefe = 16;
    std::memcpy(gross.data() + 4 + 12, &tiefe, 4);
    EXPECT_EQ(Bitmap_Lesen_Speicher(gross.data(), gross.size(), nullptr), nullptr);
}

// A bitmap of 8 x 83951624 pixels kept packed by an unknown method: unpacking it took
// 1.3 GB before it found it could not. Memory follows only what the packed data can give.
TEST_F(Fund, PackedBitmapTakesMemoryOnlyForWhatItsDataCanGive)
{
    const Fuzz_Bytes b = fund("rastport", "bitmap_gepackt_1gb");
    Bitmap* bm = Bitmap_Lesen_Speicher(b.data(), b.size(), nullptr);
    ASSERT_NE(bm, nullptr);
    EXPECT_EQ(Bitmap_Entpacken(bm), 0);
    EXPECT_TRUE(cap.logged("Methode 93 passt nicht"));
    // A zlib block whose header claims more than its data can hold, and a JPEG bitmap
    // wider than any picture the decoder takes, are refused the same way.
    Compress_Zlib_Header kopf{static_cast<uint32_t>(bm->width) * static_cast<uint32_t>(bm->height) * 2, 4};
    bm->method = BITMAP_METHODE_ZLIB;
    std::memcpy(bm->packed, &kopf, sizeof kopf);
    bm->packed_size = sizeof kopf + 4;
    EXPECT_EQ(Bitmap_Entpacken(bm), 0);
    EXPECT_TRUE(cap.logged("Methode 11 passt nicht"));
    bm->method = BITMAP_METHODE_JPEG;
    EXPECT_EQ(Bitmap_Entpacken(bm), 0);
    EXPECT_TRUE(cap.logged("Methode 10 passt nicht"));
    Bitmap_Befreien(bm);
}

// A font whose ascent puts the baseline outside its strip is refused at load; the same
// font with a sound ascent loads.
TEST_F(Fund, FontMetricsAreBoundedAtLoad)
{
    for (const char* datei : {"ascent_80000000", "ascent_10000000"}) {
        SCOPED_TRACE(datei);
        Fuzz_Bytes b = fund("font", datei);
        ASSERT_GT(b.size(), 4 + sizeof(FONT_Satz));
        EXPECT_EQ(Font_Lesen_Speicher(b.data(), b.size(), nullptr), nullptr);
        EXPECT_TRUE(cap.logged("Font-Masse ungueltig"));
        const int32_t ascent = 7;
        std::memcpy(b.data() + 4 + offsetof(FONT_Satz, ascent), &ascent, 4);
        FONT* font = Font_Lesen_Speicher(b.data(), b.size(), nullptr);
        EXPECT_NE(font, nullptr);
        Font_Befreien(font);
    }
    // Every other metric a font file carries is bounded the same way.
    const Fuzz_Bytes gut = fund("font", "ascent_10000000");
    struct Fall {
        size_t offset;
        int32_t wert;
    } faelle[] = {
        {offsetof(FONT_Satz, ascent), -1},
        {offsetof(FONT_Satz, spacing), INT_MIN},
        {offsetof(FONT_Satz, spacing), 0x10000000},
        {offsetof(FONT_Satz, fixed_pitch), -5},
        {offsetof(FONT_Satz, fixed_pitch), 0x7FFFFFFF},
        {offsetof(FONT_Satz, width) + 4 * ('A' - 32), 0x40000000},
        {offsetof(FONT_Satz, width) + 4 * ('A' - 32), -3},
        {offsetof(FONT_Satz, x_offset) + 4 * ('A' - 32), -1},
        {offsetof(FONT_Satz, x_offset) + 4 * ('A' - 32), 0x7FFFFFFF},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.offset);
        Fuzz_Bytes b = gut;
        const int32_t ascent = 7;
        std::memcpy(b.data() + 4 + offsetof(FONT_Satz, ascent), &ascent, 4);
        std::memcpy(b.data() + 4 + f.offset, &f.wert, 4);
        EXPECT_EQ(Font_Lesen_Speicher(b.data(), b.size(), nullptr), nullptr);
    }
}

// A list element in the save stream that claims 2 GB of data, with nothing behind it,
// is refused before memory for it is taken.
TEST_F(Fund, AListElementTakesMemoryOnlyForBytesTheFileHolds)
{
    const Fuzz_Ziel* z = ziel("liste");
    ASSERT_NE(z, nullptr);
    const Fuzz_Bytes b = fund("liste", "element_2gb");
    EXPECT_EQ(z->lauf(b.data(), b.size()), 0);
}

// A sprite entry whose x offset is the smallest int: the loader negated it to store it.
// An offset that does not fit the block's 16-bit field refuses the entry; the rest of
// the file still loads.
TEST_F(Fund, ASpriteOffsetBeyondItsFieldRefusesTheEntry)
{
    const Fuzz_Bytes b = fund("resf", "sprite_versatz_intmin");
    const int slot = Resf_Oeffnen(Fuzz_Datei("probe.res", b.data(), b.size()).c_str(), 0);
    ASSERT_GE(slot, 0);
    int typ = -1, sprite = -1;
    for (int i = 0; i < 8; ++i)
        if (Resf_Eintrag_Suchen(slot, i, &typ) >= 0 && typ == RESF_TYP_SPRITE) sprite = i;
    ASSERT_GE(sprite, 0);
    EXPECT_EQ(Resf_Laden(slot, sprite, 16, nullptr), nullptr);
    EXPECT_TRUE(cap.logged("Sprite-Versatz -2147483648"));
    Rastport* bild = static_cast<Rastport*>(Resf_Laden(slot, 0, 16, nullptr));
    EXPECT_NE(bild, nullptr);
    Rastport_Befreien(bild);
    Resf_Schliessen(slot);
}

// The server's answer to request 1004 whose first competition record carries a team
// count of 0x4000004 in its raw bytes behind the checked 4: the client read the slot
// list by the unchecked count.
TEST_F(Fund, ACompetitionRecordIsWeighedAfterItsRawBytes)
{
    const Fuzz_Ziel* z = ziel("wettbewerb_netz");
    ASSERT_NE(z, nullptr);
    const Fuzz_Bytes b = fund("wettbewerb_netz", "client_teamzahl_doppelt");
    EXPECT_EQ(z->lauf(b.data(), b.size()), 0);
}

// A match record from the server with the referee at x = 1e19: the engine took it and
// turned his distance run into an int. It is refused with its point far off the pitch, as
// is one with a zone far off it; the record as the engine made it is taken and played on.
TEST_F(Fund, AMatchRecordIsTakenOnlyWithItsPointsNearThePitch)
{
    const Fuzz_Ziel* z = ziel("spielfeld_netz");
    ASSERT_NE(z, nullptr);
    const Fuzz_Bytes b = fund("spielfeld_netz", "schiri_x_1e19");
    EXPECT_EQ(z->lauf(b.data(), b.size()), 0);
    EXPECT_TRUE(cap.logged("position ungueltig"));
    // A player's zone far off the pitch: the defence multiplied its width into an overflow.
    const Fuzz_Bytes zone = fund("spielfeld_netz", "zone_riesig");
    EXPECT_EQ(z->lauf(zone.data(), zone.size()), 0);
    EXPECT_TRUE(cap.logged("zone ungueltig"));
    EXPECT_EQ(z->lauf(nullptr, 0), 1);
}

// A random table whose values are all 34 (all 1000): taken with only its cursors
// checked, it made the loops that draw until a draw fits draw for ever. It is refused;
// the target puts it in place all the same and the loops on it end.
TEST_F(Fund, ATableOfOneValueIsRefusedAndTheDrawsOnItEnd)
{
    const Fuzz_Ziel* z = ziel("zufallstabelle");
    ASSERT_NE(z, nullptr);
    for (const char* datei : {"alle_34", "alle_1000"}) {
        SCOPED_TRACE(datei);
        const Fuzz_Bytes b = fund("zufallstabelle", datei);
        EXPECT_EQ(z->lauf(b.data(), b.size()), 0);
        EXPECT_TRUE(cap.logged("keine Tabelle des Spiels"));
    }
}

struct Netz_Fund : Umgebung {
    void SetUp() override
    {
        Umgebung::SetUp();
        ASSERT_TRUE(Fuzz_Welt_Bauen());
    }
    void TearDown() override
    {
        Internet_Client_Read_Hook_Setzen(nullptr);
        Fuzz_Welt_Abbauen();
        Umgebung::TearDown();
    }
    static inline std::string gesendet;
    static inline Fuzz_Bytes antwort;
};

// Request 19 with a manager name of 37 and more characters: the server's copy ends
// inside its buffer, the club's manager keeps the first 35 characters.
TEST_F(Netz_Fund, Request19TakesALongNameWithoutOverrunningItsBuffer)
{
    const Fuzz_Bytes b = fund("club_anfragen", "anfrage19_langer_name");
    const Fuzz_Ziel* z = ziel("club_anfragen");
    ASSERT_NE(z, nullptr);
    Fuzz_Welt_Abbauen();
    EXPECT_EQ(z->lauf(b.data(), b.size()), 1);
    ASSERT_TRUE(Fuzz_Welt_Bauen());

    const std::string lang(60, 'x');
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.server_team = 1;
    Internet_Sitzung.anfragender_peer = 2;
    Verbindung_Peer[2].in_use = 1;
    Netzmanager_Anmelden();
    Team_Struktur_Array[2].flags |= TEAM_FLAG_NETZ_USER;
    Team_Internet_Server_Set_User_Active(2, 2, lang.c_str(), -1);
    EXPECT_EQ(Verbindung_Peer_Verein(2), 2);
    EXPECT_EQ(std::string(Team_String(TEAM_MANAGER_NAME, 2, nullptr, READ)), lang.substr(0, 35));

    // The client sends 36 bytes: at most 35 characters and their end.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        EXPECT_EQ(request, Anfrage_Id(Anfrage::TEAM_SET_USER_ACTIVE));
        va_arg(werte, int);
        va_arg(werte, int);
        const char* name = va_arg(werte, const char*);
        gesendet.assign(name, strnlen(name, 36));
        return 1;
    });
    Team_Internet_Client_Set_User_Active(2, 2, lang.c_str(), 3);
    EXPECT_EQ(gesendet, lang.substr(0, 35));

    // The start table's names end inside their fields.
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    std::memset(Team_Fix_Array[2].name, 'n', sizeof Team_Fix_Array[2].name - 1);
    std::vector<Mitspieler_Zeile> tabelle(MITSPIELER_ZEILEN);
    int zeilen = 0;
    Team_Internet_Server_Send_Startteams(tabelle.data(), &zeilen);
    EXPECT_EQ(std::string(tabelle[2].name), std::string(sizeof tabelle[2].name - 1, 'n'));
    EXPECT_EQ(std::string(tabelle[2].manager), lang.substr(0, 35));
}

// A save game whose squad list names player 0x40000000 is refused, and so is one naming
// the first number past the players; the cache and the client's copy check the same.
TEST_F(Netz_Fund, SquadListsNameOnlyPlayersThatExist)
{
    const Fuzz_Ziel* z = ziel("club_spielstand");
    ASSERT_NE(z, nullptr);
    const Fuzz_Bytes b = fund("club_spielstand", "kaderliste_40000000");
    Fuzz_Welt_Abbauen();
    EXPECT_EQ(z->lauf(b.data(), b.size()), 0);
    EXPECT_TRUE(cap.logged("falsche Spielernummer in der Liste von Team"));
    EXPECT_EQ(Team_Struktur_Array, nullptr);

    for (const int art : {0, 1}) {
        SCOPED_TRACE(art);
        ASSERT_TRUE(Fuzz_Welt_Bauen());
        Team_Spielerlisten[1][3] = FUZZ_SPIELER; // one past the last player
        auto schreiben = art ? +[](FILE* f) -> int { return Spieler_Write_Config_Bin(f) && Team_Write_Config_Bin(f); }
                             : +[](FILE* f) -> int { return Spieler_Write_Bin_Block(f) && Team_Write_Bin_Block(f); };
        Fuzz_Bytes strom{static_cast<uint8_t>(art)};
        const Fuzz_Bytes s = Fuzz_Strom_Schreiben(schreiben, false);
        strom.insert(strom.end(), s.begin(), s.end());
        Fuzz_Welt_Abbauen();
        EXPECT_EQ(z->lauf(strom.data(), strom.size()), 0);
        // The empty mark -1 is a list entry like any other.
        ASSERT_TRUE(Fuzz_Welt_Bauen());
        Team_Spielerlisten[1][3] = -1;
        const Fuzz_Bytes t = Fuzz_Strom_Schreiben(schreiben, false);
        strom.resize(1);
        strom.insert(strom.end(), t.begin(), t.end());
        Fuzz_Welt_Abbauen();
        EXPECT_EQ(z->lauf(strom.data(), strom.size()), 1);
    }

    // The client refuses a squad-list answer naming a player it does not have, whole.
    ASSERT_TRUE(Fuzz_Welt_Bauen());
    const int32_t antwort[] = {2, 1, 2, 4, 5, 3, 2, 7, FUZZ_SPIELER};
    Team_Struktur_Array[1].spieleranzahl = 0;
    EXPECT_EQ(Team_Client_Spielerblock_Uebernehmen(antwort, sizeof antwort), 0);
    EXPECT_EQ(Team_Struktur_Array[1].spieleranzahl, 0);
    int32_t gut[9];
    std::copy(std::begin(antwort), std::end(antwort), gut);
    gut[8] = 8;
    EXPECT_EQ(Team_Client_Spielerblock_Uebernehmen(gut, sizeof gut), 2);
    EXPECT_EQ(Team_Struktur_Array[1].spieleranzahl, 2);
}

// The home club's squad list as the server sends it, six players: the client made the
// club's list six places long, where the save game, the squad screens and a player's
// transfer read and write a club's list to the size every club has (20), so the next
// save read past it. The list keeps its size, the places behind the players empty.
TEST_F(Netz_Fund, ASquadListFromTheServerKeepsTheClubsListSize)
{
    const Fuzz_Ziel* z = ziel("client_antworten");
    ASSERT_NE(z, nullptr);
    const Fuzz_Bytes b = fund("client_antworten", "kaderliste_6_von_20");
    Fuzz_Welt_Abbauen();
    EXPECT_EQ(z->lauf(b.data(), b.size()), 1);
    ASSERT_TRUE(Fuzz_Welt_Bauen());

    const int t = 2;
    const int groesse = Team_Fix_Array[t].listengroesse;
    ASSERT_GT(groesse, 3);
    for (const int anzahl : {0, 3, groesse}) {
        SCOPED_TRACE(anzahl);
        std::vector<int32_t> antwort{1, t, anzahl};
        for (int i = 0; i < anzahl; ++i) antwort.push_back(i);
        EXPECT_EQ(Team_Client_Spielerblock_Uebernehmen(antwort.data(), static_cast<int>(antwort.size() * 4)), 1);
        EXPECT_EQ(Team_Struktur_Array[t].spieleranzahl, anzahl);
        ASSERT_GE(W32_Memory_H_Groesse(Team_Spielerlisten[t]), static_cast<size_t>(groesse) * 4);
        for (int i = 0; i < groesse; ++i) EXPECT_EQ(Team_Spielerlisten[t][i], i < anzahl ? i : -1) << i;
    }
}

// The server's club records (request 14) naming other list sizes than the lists the
// client holds: the client took the sizes into its records and kept its lists, so the
// next save read the transfer market's list 16,705 places long where it holds 1,717.
// Each club keeps the size its list was made with; the rest of the record is the server's.
TEST_F(Netz_Fund, ClubRecordsFromTheServerLeaveEachListItsSize)
{
    const Fuzz_Ziel* z = ziel("client_antworten");
    ASSERT_NE(z, nullptr);
    const Fuzz_Bytes b = fund("client_antworten", "vereinssaetze_listengroesse");
    Fuzz_Welt_Abbauen();
    z->lauf(b.data(), b.size());
    ASSERT_TRUE(Fuzz_Welt_Bauen());

    const int anzahl = Team_Globale.anzahl_teams;
    ASSERT_GE(anzahl, 3);
    std::vector<int16_t> vorher(static_cast<size_t>(anzahl));
    for (int t = 0; t < anzahl; ++t) vorher[static_cast<size_t>(t)] = Team_Fix_Array[t].listengroesse;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        if (request != Anfrage_Id(Anfrage::TEAM_T_FIX_BLOCK)) return 0;
        auto* f = static_cast<Team_Fix*>(va_arg(werte, void*));
        const int16_t groessen[] = {16705, 3, 0, -1, INT16_MAX};
        for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
            f[t].listengroesse = groessen[t % 5];
            f[t].liga = 7;
        }
        return 0;
    });
    Team_Internet_Client_Fix_Neu_Holen();
    Internet_Client_Read_Hook_Setzen(nullptr);
    for (int t = 0; t < anzahl; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Team_Fix_Array[t].listengroesse, vorher[static_cast<size_t>(t)]);
        EXPECT_EQ(Team_Fix_Array[t].liga, 7);
    }
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    const Fuzz_Bytes gespeichert = Fuzz_Strom_Schreiben(Team_Write_Bin_Block, false);
    EXPECT_FALSE(gespeichert.empty());
}

// The server's answer to request 1012 whose record carries the flags -1: the mark of the
// default set (a text news) passed the payload test, so the text got no end and was read
// past the block. The record is a text news, cut at the end of the bytes sent.
TEST_F(Netz_Fund, ANewsWithTheDefaultFlagsIsATextThatEnds)
{
    const Fuzz_Ziel* z = ziel("news");
    ASSERT_NE(z, nullptr);
    const Fuzz_Bytes b = fund("news", "antwort_flags_minus1");
    Fuzz_Welt_Abbauen();
    EXPECT_EQ(z->lauf(b.data(), b.size()), 1);
    ASSERT_TRUE(Fuzz_Welt_Bauen());

    Kalender_Init(nullptr);
    News_Optionen_Vorgabe();
    News_Init();
    antwort.assign(b.begin() + 1, b.end());
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        if (request != Anfrage_Id(Anfrage::NEWS_NEU)) return 0;
        void** block = va_arg(werte, void**);
        *block = W32_Memory_H_Alloc(antwort.size(), nullptr);
        std::memcpy(*block, antwort.data(), antwort.size());
        return static_cast<int>(antwort.size());
    });
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    EXPECT_EQ(News_Internet_Client_Get_Neue(1), 1);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    const int i = News_Erste(1, -1);
    ASSERT_GE(i, 0);
    EXPECT_EQ(std::string(News_Get_Text(i)), "\x40\x86\x01\xff");
    EXPECT_EQ(News_Get_Flags(i, 1) & NEWS_BINAER, 0);
    News_Free();
    Kalender_Free();
}

// A client holding players of a game before takes the server's start information naming
// one player more: the server's records were written into the client's old arrays, the
// last one behind their end. The arrays are made anew for the server's number.
TEST_F(Netz_Fund, AClientTakesTheServersPlayersInPlaceOfItsOwn)
{
    const Fuzz_Ziel* z = ziel("client_antworten");
    ASSERT_NE(z, nullptr);
    const Fuzz_Bytes b = fund("client_antworten", "spieler_33_fuer_32");
    Fuzz_Welt_Abbauen();
    EXPECT_EQ(z->lauf(b.data(), b.size()), 1);
    ASSERT_TRUE(Fuzz_Welt_Bauen());

    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        if (request == Anfrage_Id(Anfrage::SPIELER_STARTINFO)) {
            *va_arg(werte, int*) = FUZZ_SPIELER + 1;
            return 0;
        }
        if (request != Anfrage_Id(Anfrage::SPIELER)) return 0;
        void** block = va_arg(werte, void**);
        *block = nullptr;
        if (va_arg(werte, int) != SPIELER_NETZ_STRUKTUR) return 0;
        // One record: the player behind the client's own, with a strength of 777.
        Spieler_Struktur s{};
        s.staerke = 777;
        const int16_t nummer = FUZZ_SPIELER;
        *block = W32_Memory_H_Alloc(2 + sizeof s, nullptr);
        std::memcpy(*block, &nummer, 2);
        std::memcpy(static_cast<uint8_t*>(*block) + 2, &s, sizeof s);
        return static_cast<int>(2 + sizeof s);
    });
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Spieler_Internet_Client_Get_Startinfo();
    Spieler_Internet_Client_Init();
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    ASSERT_EQ(Spieler_Anzahl, FUZZ_SPIELER + 1);
    EXPECT_EQ(Spieler_Struktur_Array[FUZZ_SPIELER].staerke, 777);
    EXPECT_EQ(Spieler_Client_Marken[FUZZ_SPIELER], 1);
    // Nothing of the client's own players is left.
    EXPECT_EQ(Spieler_Struktur_Array[1].staerke, 0);

    // A number of players no save game could hold makes no arrays: the start fails.
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        if (request == Anfrage_Id(Anfrage::SPIELER_STARTINFO)) *va_arg(werte, int*) = 0x41414141;
        return 0;
    });
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Spieler_Internet_Client_Get_Startinfo();
    Spieler_Internet_Client_Init();
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    EXPECT_EQ(Spieler_Struktur_Array, nullptr);
    EXPECT_TRUE(cap.logged("falsche Spielerzahl 1094795585"));
}

} // namespace

