/*
 * Builds resource containers in a temporary home with the library's own writer, then reads them
 * back through the reader. Entries are fetched either as a memory copy (mode 2) or as the
 * container's file handle set to the entry's start (mode 1), and the two differ in who closes the
 * container afterwards. The last test patches bytes of a valid container and expects each broken
 * lookup to yield a zeroed entry.
 */
#include "platform/res.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

const Bytes VIDEO = bytes("BIKi....video");
const Bytes JPEG = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
const Bytes TEXT = bytes("\"SPIELER\" 1\r\n");
const Bytes EMPTY;
// Only the first two bytes of VIDEO's signature, so content detection must not take it for a
// video.
const Bytes SHORT = bytes("BI");

// The sources point into `entries` without copying, so the vectors must outlive the write. A
// failing ASSERT leaves only this helper; the calling test runs on.
void write_container(const std::string& path, bool hcf, const std::vector<Bytes>& entries)
{
    std::vector<Res_Quelle> q;
    for (auto& e : entries) q.push_back({e.data(), e.size()});
    ASSERT_EQ(Res_Write(path.c_str(), hcf, q.data(), static_cast<int>(q.size())), 1);
}

// Copies the data before freeing the entry. `out` is also filled before the free, so afterwards
// only its plain fields may be used, not its pointer. A failed open and an empty entry both return
// empty bytes; check `quelle` to tell them apart.
Bytes memory_entry(Res_Datei* d, int entry, Res_Eintrag* out = nullptr)
{
    Res_Eintrag e = Res_Open_Entry(d, entry, 2);
    Bytes b;
    if (e.speicher) b.assign(static_cast<unsigned char*>(e.speicher), static_cast<unsigned char*>(e.speicher) + e.groesse);
    if (out) *out = e;
    Res_Free_Entry(&e);
    return b;
}

} // namespace

TEST(Res, RoundTripThroughTheWriter)
{
    Temp_Home home;
    std::vector<Bytes> entries = {VIDEO, JPEG, TEXT, EMPTY, SHORT};
    for (bool hcf : {false, true}) {
        std::string path = home.path(hcf ? "config.res" : "animationen.res");
        write_container(path, hcf, entries);
        Res_Datei* d = Res_Open_Path(path.c_str());
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(Res_Check_Magic(d));
        EXPECT_EQ(Res_Get_Count(d), 5);
        for (int i = 0; i < 5; ++i) {
            Res_Eintrag e{};
            EXPECT_EQ(memory_entry(d, i, &e), entries[i]) << i;
            EXPECT_EQ(e.quelle, RES_QUELLE_SPEICHER);
            EXPECT_EQ(e.groesse, entries[i].size());
            EXPECT_EQ(e.reserviert, 0u);
        }
        // Content kinds come from the stored bytes.
        if (!hcf) {
            int kinds[] = {RES_INHALT_VIDEO, RES_INHALT_JPEG, RES_INHALT_SONST, RES_INHALT_SONST, RES_INHALT_SONST};
            for (int i = 0; i < 5; ++i) EXPECT_EQ(Res_Get_Content_Kind(d, i), kinds[i]) << i;
        }
        Res_Close(d);
    }

    // The same entries stored in both forms differ by the key in every byte.
    std::string plain = home.read("animationen.res"), scrambled = home.read("config.res");
    ASSERT_EQ(plain.size(), scrambled.size());
    EXPECT_EQ(plain.substr(0, 3), "HRF");
    EXPECT_EQ(scrambled.substr(0, 3), "HCF");
    // Five entries need six offsets, since the last one marks the end of the data. Magic, count
    // and table stay unscrambled in both forms.
    size_t data_start = RES_KOPF + 4 * 6;
    EXPECT_EQ(plain.substr(3, data_start - 3), scrambled.substr(3, data_start - 3));
    for (size_t i = data_start; i < plain.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(plain[i] ^ scrambled[i]), RES_HCF_SCHLUESSEL) << i;
}

TEST(Res, EntryAsPositionedHandle)
{
    Temp_Home home;
    std::string path = home.path("animationen.res");
    write_container(path, false, {TEXT, VIDEO, JPEG});
    Res_Datei* d = Res_Open_Path(path.c_str());
    ASSERT_NE(d, nullptr);
    Res_Eintrag e = Res_Open_Entry(d, 1, 1);
    EXPECT_EQ(e.quelle, RES_QUELLE_DATEI);
    EXPECT_EQ(e.inhalt, RES_INHALT_VIDEO);
    // In mode 1 the entry takes over the container, which is why this test never calls Res_Close
    // on `d`.
    EXPECT_EQ(e.datei, d);
    ASSERT_EQ(e.groesse, VIDEO.size());
    Bytes got(e.groesse);
    EXPECT_EQ(W32_File_Read(got.data(), 1, got.size(), Res_Handle(e.datei)), got.size());
    EXPECT_EQ(got, VIDEO);
    // Freeing the entry closes the container's handle with it.
    Res_Free_Entry(&e);
    EXPECT_EQ(e.datei, nullptr);
    EXPECT_EQ(e.quelle, 0);
    // A second free meets an entry already cleared by the first and must do nothing.
    Res_Free_Entry(&e);
}

TEST(Res, OpenedByNameFromTheResourceDirectory)
{
    Temp_Home home;
    // This directory table is global, so it is emptied again at the end to keep the temporary path
    // from later tests.
    std::snprintf(W32_Dir_Tabelle[W32_DIR_RESFILE], W32_DIR_LAENGE, "%s", home.dir.c_str());
    write_container(home.path("config.res"), true, {TEXT});
    Res_Datei* d = Res_Open("config.res");
    ASSERT_NE(d, nullptr);
    // Two readers may hold a container at once.
    Res_Datei* d2 = Res_Open("config.res");
    EXPECT_NE(d2, nullptr);
    EXPECT_EQ(memory_entry(d, 0), TEXT);
    Res_Close(d2);
    Res_Close(d);
    EXPECT_EQ(Res_Open("fehlt.res"), nullptr);
    Res_Close(nullptr);
    W32_Dir_Tabelle[W32_DIR_RESFILE][0] = 0;
}

TEST(Res, DamagedContainersGiveNothing)
{
    Temp_Home home;
    std::string good_path = home.path("gut.res");
    write_container(good_path, false, {TEXT, VIDEO, JPEG});
    const std::string good = home.read("gut.res");
    // Overwrites one slot of the offset table in a copy. With three entries, slots 0 to 2 are
    // starts and slot 3 is the end.
    auto with_offset = [&](int index, uint32_t value) {
        std::string s = good;
        std::memcpy(s.data() + RES_KOPF + 4 * index, &value, 4);
        return s;
    };
    const uint32_t end = static_cast<uint32_t>(good.size());
    struct Case {
        const char* what;
        std::string file;
        int entry;
    };
    // Entry i lies between offsets i and i + 1. For "offsets out of order", TEXT has 13 bytes, so
    // entry 1 starts at RES_KOPF + 29 but would end at RES_KOPF + 28. In the last case the count
    // becomes 255, so entry 200 passes the count check while its slot lies past the file's end.
    std::vector<Case> cases = {
        {"magic in lower case", "hrf" + good.substr(3), 0},
        {"other magic", "HXF" + good.substr(3), 0},
        {"entry beyond the count", good, 3},
        {"negative entry", good, -1},
        {"no entries", std::string("HRF\0\0", 5) + std::string("\x09\0\0\0", 4), 0},
        {"header cut short", good.substr(0, 4), 0},
        {"offset table cut short", good.substr(0, RES_KOPF + 6), 1},
        {"end offset past the file", with_offset(3, end + 1), 2},
        {"huge end offset", with_offset(3, 0xFFFFFFF0u), 2},
        {"huge start offset", with_offset(2, 0xFFFFFFF0u), 2},
        {"offsets out of order", with_offset(2, static_cast<uint32_t>(RES_KOPF + 16 + TEXT.size() - 1)), 1},
        {"count larger than the table", std::string(good).replace(3, 2, std::string("\xFF\x00", 2)), 200},
    };
    for (auto& c : cases) {
        home.write("kaputt.res", c.file);
        Res_Datei* d = Res_Open_Path(home.path("kaputt.res").c_str());
        // Opening succeeds even with a wrong magic or a cut header; the damage shows only when an
        // entry is requested.
        ASSERT_NE(d, nullptr) << c.what;
        for (int mode : {1, 2}) {
            Res_Eintrag e = Res_Open_Entry(d, c.entry, mode);
            EXPECT_EQ(e.quelle, 0) << c.what << " mode " << mode;
            EXPECT_EQ(e.speicher, nullptr) << c.what;
            EXPECT_EQ(e.datei, nullptr) << c.what;
            EXPECT_EQ(e.groesse, 0u) << c.what;
        }
        // A refused entry does not take over the container, even in mode 1, so it is still closed
        // here.
        Res_Close(d);
    }
    // The undamaged neighbour entries of a file with one bad offset still read.
    home.write("kaputt.res", with_offset(3, end + 1));
    Res_Datei* d = Res_Open_Path(home.path("kaputt.res").c_str());
    // Entry 0 depends on offsets 0 and 1 only, so the bad slot 3 does not affect it.
    EXPECT_EQ(memory_entry(d, 0), TEXT);
    Res_Close(d);
}
