#include "box_capture.h"
#include "club/trikot.h"
#include "club/trikot_test.h"
#include "club_welt.h"
#include "gfx/rastport.h"
#include "gfx/rastport_test.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "os/os_text.h"
#include "platform/sortmisch.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct Trikot_Test : Club_Welt {
    const uint8_t* farben(int team) { return Team_Fix_Array[team].farben; }
    void trikots(int team, int spieler, int alternativ, int torwart, int alt_torwart)
    {
        Team_Fix_Array[team].trikot = static_cast<int8_t>(spieler);
        Team_Fix_Array[team].trikot_alternativ = static_cast<int8_t>(alternativ);
        Team_Fix_Array[team].trikot_torwart = static_cast<int8_t>(torwart);
        Team_Fix_Array[team].trikot_alternativ_torwart = static_cast<int8_t>(alt_torwart);
    }
};

TEST_F(Trikot_Test, SimilarityHasATolerance)
{
    EXPECT_TRUE(Trikot_Farbe_Aehnlich(0xFFFFFF, 0xC0C0C0, 63));
    EXPECT_FALSE(Trikot_Farbe_Aehnlich(0xFFFFFF, 0xC0C0C0, 62));
    EXPECT_FALSE(Trikot_Farbe_Aehnlich(0x0000FF, 0x0000C0, 10)); // only red differs, by 63
    // White and white-with-silver: alike both ways at 120, at 0 only loosely.
    EXPECT_EQ(Trikot_Is_Trikot_Equal(0, 1, 120, false), 1);
    EXPECT_EQ(Trikot_Is_Trikot_Equal(0, 1, 120, true), 1);
    EXPECT_EQ(Trikot_Is_Trikot_Equal(0, 1, 0, false), 1);
    EXPECT_EQ(Trikot_Is_Trikot_Equal(0, 1, 0, true), 0);
    EXPECT_EQ(Trikot_Is_Trikot_Equal(0, 10, 120, false), 0); // white and anthracite

    Box_Capture cap;
    EXPECT_EQ(Trikot_Is_Trikot_Equal(80, 1, 120, false), 0);
    EXPECT_TRUE(cap.logged("Trikot_Is_Trikot_Equal() nTrikotNr1"));
    EXPECT_EQ(Trikot_Is_Trikot_Equal(1, -1, 120, false), 0);
    EXPECT_TRUE(cap.logged("Trikot_Is_Trikot_Equal() nTrikotNr2"));
    EXPECT_EQ(Trikot_Get_TrikotStructure(80), nullptr);
    ASSERT_NE(Trikot_Get_TrikotStructure(79), nullptr);
    EXPECT_EQ(Trikot_Get_TrikotStructure(79)->bild, 16 + 13 * 79);
    EXPECT_EQ(Trikot_Get_TrikotStructure(29)->farbe_3, 160 * 65536);
}

TEST_F(Trikot_Test, DesignWritesItsKindsColourGroup)
{
    std::memset(Team_Fix_Array[1].farben, 7, 36);
    Box_Capture cap;
    ASSERT_TRUE(Trikot_Set_TrikotNr(1, 3, TRIKOT_SPIELER));
    EXPECT_TRUE(cap.logged("Trikot von Team: 1 gespeichert"));
    const uint8_t soll[12] = {255, 104, 32, 255, 104, 32, 48, 48, 48, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(farben(1), soll, 12));
    EXPECT_EQ(farben(1)[12], 7); // the other groups stay
    EXPECT_EQ(Trikot_Get_Team_TrikotNr(1, TRIKOT_SPIELER), 3);

    ASSERT_TRUE(Trikot_Set_TrikotNr(1, 20, TRIKOT_TORWART));
    EXPECT_EQ(farben(1)[24 + 2], 160);
    EXPECT_EQ(Team_Fix_Array[1].trikot_torwart, 20);

    // The alternative goalkeeper shirt has no colour group.
    uint8_t vorher[36];
    std::memcpy(vorher, farben(1), 36);
    ASSERT_TRUE(Trikot_Set_TrikotNr(1, 45, TRIKOT_ALTERNATIV_TORWART));
    EXPECT_EQ(Team_Fix_Array[1].trikot_alternativ_torwart, 45);
    EXPECT_EQ(0, std::memcmp(vorher, farben(1), 36));

    // The team record would take 80; no design has that number.
    EXPECT_FALSE(Trikot_Set_TrikotNr(1, 80, TRIKOT_SPIELER));
    EXPECT_EQ(Team_Fix_Array[1].trikot, 3);
    EXPECT_EQ(0, std::memcmp(vorher, farben(1), 36));
}

TEST_F(Trikot_Test, DesignFromTheColoursTakesTheLowestMatch)
{
    // Yellow, black, yellow: design 26 (yellow, blue, yellow) already matches colours 1 and 3.
    ASSERT_TRUE(Trikot_Set_TrikotNr(1, 45, TRIKOT_ALTERNATIV));
    EXPECT_EQ(Berechne_TrikotArt(1, TRIKOT_ALTERNATIV, 80), 26);
    ASSERT_TRUE(Trikot_Set_TrikotNr(1, 5, TRIKOT_SPIELER));
    EXPECT_EQ(Berechne_TrikotArt(1, TRIKOT_SPIELER, 80), 5);
    // Near colours are found at a larger tolerance, none at all below the limit.
    uint8_t* f = Team_Fix_Array[1].farben;
    f[0] = 250, f[1] = 110, f[2] = 40, f[6] = 40, f[7] = 40, f[8] = 55;
    EXPECT_EQ(Berechne_TrikotArt(1, TRIKOT_SPIELER, 80), 3);
    EXPECT_EQ(Berechne_TrikotArt(1, TRIKOT_SPIELER, 3), -1);
}

TEST_F(Trikot_Test, ClashResolution)
{
    int h = -1, a = -1;
    // Distinct colours: both keep their shirts.
    trikots(1, 11, 30, 10, 10);
    trikots(2, 20, 0, 30, 6);
    ASSERT_TRUE(Trikot_Team_VS_Team(1, 2, &h, &a, 0));
    EXPECT_EQ(h, 11);
    EXPECT_EQ(a, 20);

    // Alike shirts: the away club's alternative when it differs.
    trikots(2, 31, 20, 30, 6);
    ASSERT_TRUE(Trikot_Team_VS_Team(1, 2, &h, &a, 0));
    EXPECT_EQ(a, 20);
    EXPECT_EQ(Team_Fix_Array[2].trikot_alternativ, 20);

    // Alike alternative too: a random design replaces it, and it must stand apart from the
    // home shirt, not merely differ somewhere (yellow with white cuffs is still yellow).
    for (int home : {3, 40, 0})
        for (int start = 0; start < 600; start += 37) {
            SCOPED_TRACE(home * 1000 + start);
            SortMisch_Set_Index(start, 0);
            trikots(1, home, 30, 10, 10);
            trikots(2, home, home, 10, 6);
            Box_Capture cap;
            ASSERT_TRUE(Trikot_Team_VS_Team(1, 2, &h, &a, 0));
            EXPECT_EQ(h, home);
            EXPECT_EQ(Trikot_Is_Trikot_Equal(a, home, TRIKOT_TOLERANZ, false), 0);
            EXPECT_FALSE(Trikot_Verwechselbar(a, home));
            EXPECT_EQ(Team_Fix_Array[2].trikot_alternativ, a);
            EXPECT_EQ(Team_Fix_Array[2].farben[12], TrikotStructure[a].farbe_1 & 0xFF);
            EXPECT_TRUE(cap.logged("Trikot_Team_VS_Team() AltSpTrikot überschrieben"_cp));
            EXPECT_EQ(Team_Fix_Array[2].trikot, home); // the first shirt is kept
        }
}

// What the match view lifts alike clashes too: grey turns nearly white there, orange
// nearly yellow; white and anthracite stay apart.
TEST_F(Trikot_Test, ShirtsThatLookAlikeInTheViewClash)
{
    const struct {
        int a, b;
        bool verwechselbar;
    } faelle[] = {{0, 4, true}, {3, 40, true}, {0, 1, true}, {0, 10, false}, {40, 20, false}, {70, 6, false}, {0, 80, false}};
    for (const auto& f : faelle) {
        EXPECT_EQ(Trikot_Verwechselbar(f.a, f.b), f.verwechselbar) << f.a << "/" << f.b;
        EXPECT_EQ(Trikot_Verwechselbar(f.b, f.a), f.verwechselbar) << f.b << "/" << f.a;
    }
}

TEST_F(Trikot_Test, GoalkeeperShirtsAvoidAllThreeOthers)
{
    int k = -1, g = -1;
    trikots(1, 30, 20, 40, 10);  // red; yellow goalkeeper
    trikots(2, 20, 30, 6, 70);   // blue; green goalkeeper: no clash
    ASSERT_TRUE(Trikot_Team_VS_Team(1, 2, &k, &g, 2));
    EXPECT_EQ(k, 40);
    EXPECT_EQ(g, 6);

    Team_Fix_Array[2].trikot_torwart = 32; // red like the home shirt: the sky-blue alternative
    ASSERT_TRUE(Trikot_Team_VS_Team(1, 2, &k, &g, 2));
    EXPECT_EQ(g, 70);

    Team_Fix_Array[2].trikot_alternativ_torwart = 42; // yellow like the home goalkeeper
    Box_Capture cap;
    ASSERT_TRUE(Trikot_Team_VS_Team(1, 2, &k, &g, 2));
    for (int andere : {30, 20, 40}) EXPECT_FALSE(Trikot_Verwechselbar(g, andere)) << g << "/" << andere;
    EXPECT_EQ(Team_Fix_Array[2].trikot_alternativ_torwart, g);
    EXPECT_TRUE(cap.logged("AltTrwTrikot"));

    // The away side in its alternative: the goalkeepers stand apart from what it wears.
    // Home in red with an anthracite goalkeeper; away red too, playing in yellow, whose
    // goalkeeper in yellow must change into his anthracite... which the home one wears:
    // a new one is drawn.
    trikots(1, 30, 20, 10, 6);
    trikots(2, 32, 40, 40, 10);
    int h = -1, a = -1;
    ASSERT_TRUE(Trikot_Team_VS_Team(1, 2, &h, &a, 0));
    EXPECT_EQ(a, 40);
    ASSERT_TRUE(Trikot_Team_VS_Team(1, 2, &k, &g, 2));
    EXPECT_EQ(k, 10);
    for (int andere : {30, 40, 10}) EXPECT_FALSE(Trikot_Verwechselbar(g, andere)) << g << "/" << andere;

    // The home goalkeeper changes too when he looks like the away side.
    trikots(1, 30, 20, 40, 6);
    trikots(2, 42, 20, 10, 6);
    ASSERT_TRUE(Trikot_Team_VS_Team(1, 2, &k, &g, 2));
    EXPECT_EQ(k, 6);
    EXPECT_EQ(g, 10);

    Team_Fix_Array[1].trikot_torwart = 80;
    EXPECT_FALSE(Trikot_Team_VS_Team(1, 2, &k, &g, 2));
    EXPECT_TRUE(cap.logged("Trikot_Team_VS_Team() nHeimTrkTrw == NULL"));
    EXPECT_FALSE(Trikot_Team_VS_Team(1, 2, &k, &g, 1));
    EXPECT_TRUE(cap.logged("Trikot_Team_VS_Team() nModus == ???"));
    Team_Fix_Array[2].trikot = -1;
    EXPECT_FALSE(Trikot_Team_VS_Team(1, 2, &k, &g, 0));
    EXPECT_TRUE(cap.logged("Trikot_Team_VS_Team() nAuswTrk == NULL"));
}

// A shirt file with design 0's thirteen pictures: 4 x 4, colour 0 in the top-left pixel,
// a companion (offset + 6) whose green is the alpha.
struct Trikot_Bild_Test : Trikot_Test {
    std::filesystem::path datei;
    int alter_handle = -1;
    void SetUp() override
    {
        Trikot_Test::SetUp();
        Resf_Schreiber w;
        for (int i = 0; i < 16; ++i) Resf_Schreiber_Leer(&w);
        for (int i = 0; i < 13; ++i) {
            Rastport* rp = Rastport_Erzeugen_Einfach(4, 4, 16);
            auto* px = static_cast<uint16_t*>(rp->bitmap->pixels);
            for (int j = 0; j < 16; ++j) px[j] = static_cast<uint16_t>(i < 6 ? 0xF800 + i : 0x07E0);
            px[0] = 0;
            Resf_Schreiber_Rastport(&w, rp);
            Rastport_Befreien(rp);
        }
        datei = std::filesystem::temp_directory_path() / ("tessarol_trikot_" + std::to_string(::getpid()) + ".res");
        ASSERT_EQ(Resf_Schreiber_Speichern(&w, datei.string().c_str()), 1);
        alter_handle = Resdateien_Tabelle.handle[TRIKOT_RESDATEI];
        Resdateien_Tabelle.handle[TRIKOT_RESDATEI] = Resf_Oeffnen(datei.string().c_str(), 0);
        ASSERT_GE(Resdateien_Tabelle.handle[TRIKOT_RESDATEI], 0);
    }
    void TearDown() override
    {
        Resf_Schliessen(Resdateien_Tabelle.handle[TRIKOT_RESDATEI]);
        Resdateien_Tabelle.handle[TRIKOT_RESDATEI] = alter_handle;
        std::error_code ec;
        std::filesystem::remove(datei, ec);
        Trikot_Test::TearDown();
    }
};

TEST_F(Trikot_Bild_Test, DrawingModes)
{
    Rastport* ziel = Rastport_Erzeugen_Einfach(8, 8, 16);
    auto* px = static_cast<uint16_t*>(ziel->bitmap->pixels);
    auto leeren = [&] {
        for (int i = 0; i < 64; ++i) px[i] = 0x001F;
    };
    leeren();
    EXPECT_TRUE(Trikot_Blt_Trikot(ziel, 0, 2, 2, 1, 3)); // plain copy: the key pixel too
    EXPECT_EQ(px[2 * 8 + 2], 0);
    EXPECT_EQ(px[3 * 8 + 3], 0xF801);
    leeren();
    EXPECT_TRUE(Trikot_Blt_Trikot(ziel, 0, 2, 2, 1, 1)); // colour key
    EXPECT_EQ(px[2 * 8 + 2], 0x001F);
    EXPECT_EQ(px[3 * 8 + 3], 0xF801);
    leeren();
    EXPECT_TRUE(Trikot_Blt_Trikot(ziel, 0, 2, 2, 0, 0)); // offset 0: mode 0 becomes the key blit
    EXPECT_EQ(px[3 * 8 + 3], 0xF800);
    leeren();
    EXPECT_TRUE(Trikot_Blt_Trikot(ziel, 0, 2, 2, 2, 0)); // companion all green: (nearly) opaque
    EXPECT_GE(px[3 * 8 + 3] >> 11, 30);
    EXPECT_LE(px[3 * 8 + 3] & 0x1F, 2);
    EXPECT_EQ(px[2 * 8 + 2], 0x001F);

    Box_Capture cap;
    leeren();
    EXPECT_FALSE(Trikot_Blt_Trikot(ziel, 0, 2, 2, 1, 4, -1));
    EXPECT_TRUE(cap.logged("Trikot_Blt_Trikot() Enter ShadowSize"));
    EXPECT_EQ(px[3 * 8 + 3], 0x001F);
    EXPECT_FALSE(Trikot_Blt_Trikot(ziel, 0, 2, 2, 1, 2));
    EXPECT_TRUE(cap.logged("Trikot_Blt_Trikot() Enter TransparentValue"));
    EXPECT_FALSE(Trikot_Blt_Trikot(ziel, 0, 2, 2, 1, 6, 40));
    EXPECT_TRUE(cap.logged("Trikot_Blt_Trikot() Enter ShadowSize or Transp.."));
    EXPECT_TRUE(Trikot_Blt_Trikot(ziel, 0, 2, 2, 1, 4, 2));
    EXPECT_EQ(px[3 * 8 + 3], 0xF801);
    EXPECT_FALSE(Trikot_Blt_Trikot(ziel, 80, 2, 2, 1, 1));
    EXPECT_TRUE(cap.logged("Trikot_Blt_Trikot() nTrikotNr"));
    EXPECT_FALSE(Trikot_Blt_Trikot(ziel, 1, 2, 2, 1, 1)); // design 1 has no pictures in this file
    EXPECT_TRUE(cap.logged("Trikot_Blt_Trikot() rpTrikot"));

    // A team's shirt of a kind.
    Team_Fix_Array[1].trikot_torwart = 0;
    leeren();
    EXPECT_TRUE(Trikot_Zeichne_Team_Trikot(ziel, 1, 0, 0, 1, TRIKOT_TORWART, 1));
    EXPECT_EQ(px[1 * 8 + 1], 0xF801);
    Rastport_Befreien(ziel);
}

} // namespace
