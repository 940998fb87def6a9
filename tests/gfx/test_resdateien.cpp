/*
 * Checks the table of 22 resource files, whose names come from the registry or from built-in
 * defaults, and the loading, listing and scaling of numbered pictures. The two fixtures point
 * entries of the global W32_Dir_Tabelle at temporary folders and restore them when they go out of
 * scope, so the code under test reads files made here. Pixel values serve as markers: they tell
 * which file a picture was loaded from, or which source pixels went into a scaled one.
 */
#include "res_fixture.h"

#include "box_capture.h"
#include "gfx/jpeg.h"
#include "gfx/jpeg_test.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "gfx/tga.h"
#include "gfx/tga_test.h"
#include "platform/temp_home.h"
#include "platform/w32_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The value section has to stay last, because the tests append their "res_N=name" lines directly
// to this text.
const std::string KEY = "[Software\\Talwex\\Tessarol]\n[Software\\Talwex\\Tessarol\\a_value]\n";

std::string read_value(const char* name)
{
    // Starts out empty, so a read that writes nothing gives an empty string.
    char buf[256] = "";
    W32_Win_Registry_Read(name, buf, sizeof buf);
    return buf;
}

// A resource folder with all 22 files, each holding one picture whose pixel (0, 0)
// is the file's table number + 1.
struct Res_Folder {
    Temp_Home home;
    // Built from home, which therefore must be declared before it.
    std::string dir = home.path("resfile");
    char saved[W32_DIR_LAENGE];
    Res_Folder()
    {
        fs::create_directories(dir);
        // The whole table entry is saved before it is overwritten, since other tests in the same
        // program use it too.
        std::memcpy(saved, W32_Dir_Tabelle[W32_DIR_RESFILE], sizeof saved);
        std::snprintf(W32_Dir_Tabelle[W32_DIR_RESFILE], W32_DIR_LAENGE, "%s", dir.c_str());
        // Number + 1 keeps the first file's marker from being 0, the value of a black pixel.
        for (int n = 0; n < RESDATEIEN_ANZAHL; ++n) build(Resdateien_Standardnamen[n], n + 1);
    }
    ~Res_Folder()
    {
        // Closes the files first, also when a failed assertion ends a test early; the temporary
        // folder is removed only afterwards, as members are destroyed after this body has run.
        Resdateien_Schliessen();
        std::memcpy(W32_Dir_Tabelle[W32_DIR_RESFILE], saved, sizeof saved);
    }
    // Writes one resource file: entry 0 is a 2 x 2 picture filled with the marker, entry 1 a
    // two-byte block that is no picture. The picture is released before the file is saved, which
    // relies on the writer keeping its own copy.
    void build(const std::string& name, int marker) const
    {
        Resf_Schreiber w;
        Rastport* rp = make_pattern(2, 2, 16, [&](int, int) { return marker; });
        Resf_Schreiber_Rastport(&w, rp);
        Rastport_Befreien(rp);
        const uint8_t raw[2] = {1, 2};
        Resf_Schreiber_Block(&w, raw, 2);
        ASSERT_EQ(Resf_Schreiber_Speichern(&w, (fs::path(dir) / name).c_str()), 1);
    }
};

// Redirects one folder of the directory table to a temporary one for the life of the object. The
// slot number is kept because the destructor needs it to restore the right entry.
struct Picture_Dir {
    Temp_Home home;
    int slot;
    char saved[W32_DIR_LAENGE];
    explicit Picture_Dir(int s) : slot(s)
    {
        std::memcpy(saved, W32_Dir_Tabelle[slot], sizeof saved);
        std::snprintf(W32_Dir_Tabelle[slot], W32_DIR_LAENGE, "%s", home.dir.c_str());
    }
    ~Picture_Dir() { std::memcpy(W32_Dir_Tabelle[slot], saved, sizeof saved); }
    std::string path(const std::string& n) const { return home.path(n); }
};

} // namespace

TEST(Resdateien, OpensAllFilesOnceAndWritesTheDefaultsBack)
{
    Res_Folder f;
    // The registry names this file for number 3 in place of the default.
    f.build("eigene.res", 99);
    f.home.write("registry.ini", KEY + "res_3=eigene.res\n");
    ASSERT_EQ(Resdateien_Oeffnen(), 1);
    // The registry text above has no res_0 or res_21, so these values were written by the opening
    // itself; the given res_3 must survive it.
    EXPECT_EQ(read_value("res_0"), "menue_res.res");
    EXPECT_EQ(read_value("res_21"), "menue_sound.res");
    EXPECT_EQ(read_value("res_3"), "eigene.res");
    for (int n = 0; n < RESDATEIEN_ANZAHL; ++n) EXPECT_GE(Resdateien_Tabelle.handle[n], 0) << n;

    Rastport* rp = Resdateien_Bild_Laden(3, 0);
    ASSERT_NE(rp, nullptr);
    // 99 and not 3 + 1 = 4: the picture comes from the file named in the registry.
    EXPECT_EQ(pixel16(rp, 1, 1), 99);
    Rastport_Befreien(rp);
    rp = Resdateien_Bild_Laden(10, 0);
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(pixel16(rp, 0, 0), 11);
    Rastport_Befreien(rp);
    EXPECT_EQ(Resdateien_Bild_Laden(10, 1), nullptr); // a block, not a picture
    // The table numbers run from 0 to 21, so 22 is the first one outside.
    EXPECT_EQ(Resdateien_Bild_Laden(22, 0), nullptr);

    const int handle0 = Resdateien_Tabelle.handle[0];
    EXPECT_EQ(Resdateien_Oeffnen(), 1); // runs once
    // The same handle as before: the second call reports success without opening the files again.
    EXPECT_EQ(Resdateien_Tabelle.handle[0], handle0);
    Resdateien_Schliessen();
    EXPECT_EQ(Resdateien_Tabelle.geoeffnet, 0);
    for (int n = 0; n < RESDATEIEN_ANZAHL; ++n) EXPECT_EQ(Resdateien_Tabelle.handle[n], -1);
    // The table's files occupy Resf slots, and slot 0 has to be free again after closing.
    EXPECT_EQ(Resf_Freier_Slot(), 0);
}

TEST(Resdateien, AMissingFileIsNamedAndEverythingIsClosedAgain)
{
    Res_Folder f;
    f.home.write("registry.ini", KEY);
    fs::remove(fs::path(f.dir) / "rilve_res.res");
    Box_Capture boxes;
    EXPECT_EQ(Resdateien_Oeffnen(), 0);
    // An assertion, since the next lines index the list.
    ASSERT_EQ(Box_Capture::boxes().size(), 1u);
    EXPECT_EQ(Box_Capture::boxes()[0].caption, "ERROR:");
    EXPECT_EQ(Box_Capture::boxes()[0].text, "Fehler: " + f.dir + "/rilve_res.res");
    EXPECT_EQ(Resdateien_Tabelle.geoeffnet, 0);
    // Files that were opened before the missing one was noticed must not stay open.
    for (int n = 0; n < RESDATEIEN_ANZAHL; ++n) EXPECT_EQ(Resdateien_Tabelle.handle[n], -1);
    EXPECT_EQ(Resf_Freier_Slot(), 0);

    // A registry name that reaches out of the resource folder is not opened.
    f.build("rilve_res.res", 8);
    // The file outside the folder really exists and the removed one has been rebuilt, so the
    // refusal can come only from the name.
    fs::create_directories(f.home.dir / "elsewhere");
    f.build("../elsewhere/x.res", 1);
    f.home.write("registry.ini", KEY + "res_5=../elsewhere/x.res\n");
    Box_Capture again;
    EXPECT_EQ(Resdateien_Oeffnen(), 0);
    ASSERT_EQ(Box_Capture::boxes().size(), 1u);
    EXPECT_NE(Box_Capture::boxes()[0].text.find("x.res"), std::string::npos);
}

TEST(Bilder, NumberedPicturesJpegBeforeTga)
{
    Picture_Dir d(W32_DIR_SPIELERBILDER);
    // Different sizes and colours tell the two files apart: width 5 is the TGA picture, width 6
    // the JPEG one.
    const std::vector<uint16_t> red(6 * 4, 0xF800), blue(5 * 3, 0x001F);
    ASSERT_EQ(Tga_Datei_Schreiben(d.path("12.tga").c_str(), blue.data(), 16, 5, 3, nullptr, 0), 1);
    Rastport* rp = Bilder_Laden(12, 1);
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(rp->width, 5);
    EXPECT_EQ(pixel16(rp, 4, 2), 0x001F);
    Rastport_Befreien(rp);

    // Now both 12.tga and 12.jpg exist, and the JPEG picture is taken.
    ASSERT_EQ(Jpeg_Datei_Schreiben(d.path("12.jpg").c_str(), red.data(), 6, 4, 16, 0, 100), 1);
    rp = Bilder_Laden(12, 1);
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(rp->width, 6);
    // JPEG is lossy, so the red field may come out slightly below its full value of 31.
    EXPECT_GE(pixel16(rp, 1, 1) >> 11, 29);
    Rastport_Befreien(rp);

    EXPECT_EQ(Bilder_Laden(13, 1), nullptr);
    EXPECT_EQ(Bilder_Laden(12, 2), nullptr); // another kind's folder
    EXPECT_EQ(Bilder_Laden(12, 4), nullptr);
    // A damaged picture gives nothing.
    d.home.write("14.jpg", "not a picture");
    EXPECT_EQ(Bilder_Laden(14, 1), nullptr);
}

TEST(Bilder, NumbersFromTheFirstFiveCharacters)
{
    Picture_Dir d(W32_DIR_SPIELERBILDER);
    // The content does not matter, only the names are looked at. notes.txt has neither picture
    // extension, which leaves four.
    for (const char* n : {"12.jpg", "7.jpg", "300.tga", "123456.jpg", "notes.txt"}) d.home.write(n, "x");
    EXPECT_EQ(Bilder_Anzahl(1), 4);
    EXPECT_EQ(Bilder_Anzahl(7), 0);
    int nummern[8] = {};
    ASSERT_EQ(Bilder_Nummern_Lesen(8, nummern, 1), 4);
    // The order in which a folder lists its files is not fixed, so the three JPEG numbers are
    // sorted before comparing. 123456 is cut to its first five characters, 12345.
    std::vector<int> got(nummern, nummern + 3);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int>{7, 12, 12345}));
    EXPECT_EQ(nummern[3], 300); // the tga names after the jpg names
    // The capacity given limits the result: two of the four numbers.
    EXPECT_EQ(Bilder_Nummern_Lesen(2, nummern, 1), 2);
}

TEST(Bilder, StretchingTakesTheNearestSourcePixel)
{
    // The source holds 1 2 in the upper row and 3 4 in the lower.
    Rastport* src = make_pattern(2, 2, 16, [](int x, int y) { return 1 + x + 2 * y; });
    Rastport* dst = make_pattern(4, 3, 16, [](int, int) { return 0; });
    Bilder_Strecken(src, dst, 4, 3);
    // Column x comes from x * 2 / 4, which is 0 0 1 1, and row y from y * 2 / 3, which is 0 0 1;
    // the fractions are cut off.
    const uint16_t want[3][4] = {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel16(dst, x, y), want[y][x]) << x << "," << y;
    Rastport* big = make_pattern(2, 2, 16, [](int, int) { return 7; });
    Bilder_Strecken(src, big, 4, 3); // larger than the target: nothing happens
    EXPECT_EQ(pixel16(big, 0, 0), 7);
    Rastport* pal = make_pattern(2, 1, 8, [](int x, int) { return 10 + x; });
    Rastport* pal2 = make_pattern(4, 1, 8, [](int, int) { return 0; });
    Bilder_Strecken(pal, pal2, 4, 1);
    // Palette indices are copied, not mixed: column 3 takes source column 3 * 2 / 4 = 1, which
    // holds 11.
    EXPECT_EQ(static_cast<uint8_t*>(pal2->bitmap->pixels)[3], 11);
    for (Rastport* r : {src, dst, big, pal, pal2}) Rastport_Befreien(r);
}

TEST(Bilder, ShrinkingAveragesBoxesAndBlackShowsTheBackground)
{
    // 4 x 2 into 2 x 1: each target pixel averages a 2 x 2 box of red values.
    const int reds[8] = {8, 16, 0, 0, 24, 32, 0, 8};
    // The red values are multiples of 8, so they fit the five-bit red field without loss.
    Rastport* src = make_pattern(4, 2, 16, [&](int x, int y) { return (reds[y * 4 + x] >> 3) << 11; });
    Rastport* dst = make_pattern(2, 1, 16, [](int, int) { return 0x001F; });
    Bilder_Verkleinern(src, dst);
    // (8 + 16 + 24 + 32) / 4 = 20, and 20 >> 3 = 2 in the red field.
    EXPECT_EQ(pixel16(dst, 0, 0), ((8 + 16 + 24 + 32) / 4 >> 3) << 11);
    // 8 / 4 = 2 becomes 0 after the shift. The pixel turns black and does not keep the target's
    // blue, because this form ignores the background.
    EXPECT_EQ(pixel16(dst, 1, 0), ((0 + 0 + 0 + 8) / 4 >> 3) << 11);

    // Over the background: black source pixels count as the target's own blue.
    Rastport* bg = make_pattern(2, 1, 16, [](int, int) { return 0x001F; });
    Rastport* black = make_pattern(4, 2, 16, [](int x, int) { return x < 2 ? 0 : 0x001F; });
    Rastport* mixed = make_pattern(4, 2, 16, [](int x, int y) { return x == 0 && y == 0 ? 0xF800 : 0; });
    Bilder_Verkleinern_Ueber_Hintergrund(mixed, bg);
    // One red pixel and three black ones that count as blue: red 248 / 4 = 62 gives 7, blue 248 *
    // 3 / 4 = 186 gives 23.
    EXPECT_EQ(pixel16(bg, 0, 0), (248 / 4 >> 3) << 11 | (248 * 3 / 4 >> 3));
    EXPECT_EQ(pixel16(bg, 1, 0), 0); // only black: transparent
    Rastport* bg2 = make_pattern(2, 1, 16, [](int, int) { return 0xF800; });
    Bilder_Verkleinern_Ueber_Hintergrund(black, bg2);
    EXPECT_EQ(pixel16(bg2, 0, 0), 0);
    // This box has no black pixel, so the red background does not enter the average.
    EXPECT_EQ(pixel16(bg2, 1, 0), 0x001F);

    // A target larger than the source is left alone.
    Rastport* wide = make_pattern(8, 1, 16, [](int, int) { return 5; });
    Bilder_Verkleinern(src, wide);
    EXPECT_EQ(pixel16(wide, 0, 0), 5);

    // A packed picture (large pictures come packed from their files) shrinks as well.
    Rastport* gepackt = make_pattern(8, 4, 16, [](int, int) { return 0xF800; });
    // Must be 0 before packing, otherwise the raw pixels would stay and the packed case would not
    // be tested.
    gepackt->bitmap->keep_pixels = 0;
    ASSERT_EQ(Bitmap_Packen(gepackt->bitmap, BITMAP_METHODE_ZLIB), 1);
    ASSERT_EQ(gepackt->bitmap->pixels, nullptr);
    Rastport* klein = make_pattern(2, 1, 16, [](int, int) { return 0x001F; });
    Bilder_Verkleinern_Ueber_Hintergrund(gepackt, klein);
    EXPECT_EQ(pixel16(klein, 0, 0), 0xF800);
    EXPECT_EQ(pixel16(klein, 1, 0), 0xF800);
    for (Rastport* r : {src, dst, bg, black, mixed, bg2, wide, gepackt, klein}) Rastport_Befreien(r);
}
