// The picture cache over a resource file of test pictures in the first slot of the
// resource-file table.
#include "menu_fixture.h"

#include "club/spieler.h"
#include "club/team.h"
#include "menu/menue_bildcache_test.h"

using namespace menu_test;

using Bildcache_Test = Menu_Fixture;

TEST_F(Bildcache_Test, PictureIsLoadedOnceAndKept)
{
    Rastport* a = Menue_Get_Slave_Rastport(BILD_LOCH, nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 40);
    // With the file closed, the picture still comes from the cache.
    Resf_Schliessen(slot);
    Resdateien_Tabelle.handle[0] = -1;
    slot = -1;
    EXPECT_EQ(Menue_Get_Slave_Rastport(BILD_LOCH, nullptr), a);
    // A new game empties the cache: the picture is loaded again, and now cannot be.
    Menue_Init();
    EXPECT_EQ(Menue_Get_Slave_Rastport(BILD_LOCH, nullptr), nullptr);
}

TEST_F(Bildcache_Test, BadNumbersAreRefusedWithTheirMessages)
{
    struct Fall {
        int nummer;
        const char* meldung;
    };
    const Fall faelle[] = {
        {3999, "Slave_RP 3999: falsche nr/kein freier"},
        {-1, "Menue_Get_Slave_Rastport: slave_nr=-1!"},
        // Beyond the last file of the resource-file table.
        {4000 * 23, "Slave_RP 92000: falsche nr/kein freier"},
        {4000 * 23 + 17, "Slave_RP 92017: falsche nr/kein freier"},
    };
    for (const Fall& f : faelle) {
        capture.log().clear();
        EXPECT_EQ(Menue_Get_Slave_Rastport(f.nummer, nullptr), nullptr) << f.nummer;
        EXPECT_TRUE(capture.logged(f.meldung)) << f.nummer;
    }
    for (const Slave_Rastport& e : Menue_Slave_Rastports) EXPECT_EQ(e.nummer, -1);
}

TEST_F(Bildcache_Test, PictureThatCannotBeLoadedIsRememberedAsNull)
{
    // Entry 50 does not exist in the file; file 21 is not open.
    EXPECT_EQ(Menue_Get_Slave_Rastport(4050, nullptr), nullptr);
    EXPECT_EQ(Menue_Get_Slave_Rastport(4000 * 22 + 3, nullptr), nullptr);
    int belegt = 0;
    for (const Slave_Rastport& e : Menue_Slave_Rastports)
        if (e.nummer == 4050 || e.nummer == 4000 * 22 + 3) ++belegt;
    EXPECT_EQ(belegt, 2);
    EXPECT_EQ(Menue_Get_Slave_Rastport(4050, nullptr), nullptr);
}

TEST_F(Bildcache_Test, FullCacheRefusesTheNextPictureAndKeepsTheCachedOnes)
{
    Rastport* erstes = Menue_Get_Slave_Rastport(BILD_KNOPF, nullptr);
    ASSERT_NE(erstes, nullptr);
    // 999 more distinct numbers; their entries do not exist and are kept as NULL.
    for (int n = 8000; n < 8999; ++n) Menue_Get_Slave_Rastport(n, nullptr);
    capture.log().clear();
    EXPECT_EQ(Menue_Get_Slave_Rastport(BILD_LOCH, nullptr), nullptr);
    EXPECT_TRUE(capture.logged("Slave_RP 4005: falsche nr/kein freier"));
    EXPECT_EQ(Menue_Get_Slave_Rastport(BILD_KNOPF, nullptr), erstes);
}

TEST_F(Bildcache_Test, BaseNationOtherThanGermanyGetsTheVariantPictures)
{
    ASSERT_EQ(Team_Arrays_Anlegen(3, 2, 2), 1);
    Team_String(TEAM_NAME, 1, "Deutschland", WRITE);
    Team_String(TEAM_NAME, 0, "Norwegen", WRITE);
    Team_Globale.aktives_team = 2;  // a club, never the country team

    EXPECT_EQ(Menue_Bildnummer_Anpassen(4001), 4001);  // no base nation
    Team_Globale.basis_nation = 1;
    EXPECT_EQ(Menue_Bildnummer_Anpassen(4001), 4001);
    Rastport* deutsch = Menue_Get_Slave_Rastport(4001, nullptr);
    ASSERT_NE(deutsch, nullptr);
    EXPECT_EQ(static_cast<uint16_t*>(deutsch->bitmap->pixels)[0], GRUEN);

    Team_Globale.basis_nation = 0;
    const int paare[][2] = {{4001, 4002}, {12057, 12058}, {28346, 28347}, {4002, 4002}, {4000, 4000}};
    for (auto [n, v] : paare) EXPECT_EQ(Menue_Bildnummer_Anpassen(n), v) << n;
    Rastport* fremd = Menue_Get_Slave_Rastport(4001, nullptr);
    ASSERT_NE(fremd, nullptr);
    EXPECT_EQ(static_cast<uint16_t*>(fremd->bitmap->pixels)[0], BLAU);

    // Only the numbers with a variant ask for the nation: with a base nation that names
    // no team, the other pictures come without a word; a variant one logs the club
    // module's complaint (and, its name not being Germany's, takes the variant).
    Team_Globale.basis_nation = 7;
    for (int n : {4000, 4002, 12058, 28347, 39999}) {
        capture.log().clear();
        EXPECT_EQ(Menue_Bildnummer_Anpassen(n), n);
        EXPECT_TRUE(capture.log().empty()) << n;
    }
    capture.log().clear();
    EXPECT_EQ(Menue_Bildnummer_Anpassen(12057), 12058);
    EXPECT_TRUE(capture.logged("Team_String mit teamnr 7")) << 12057;
    Team_Freigeben(1);
}

TEST_F(Bildcache_Test, FreeingOneEntryLoadsItAgainOnTheNextRequest)
{
    ASSERT_NE(Menue_Get_Slave_Rastport(BILD_KNOPF, nullptr), nullptr);
    Menue_Slave_Rastport_Befreien(BILD_KNOPF, nullptr);
    for (const Slave_Rastport& e : Menue_Slave_Rastports) EXPECT_NE(e.nummer, BILD_KNOPF);
    EXPECT_NE(Menue_Get_Slave_Rastport(BILD_KNOPF, nullptr), nullptr);
}

// A number whose entry went to another number, or that shares its place in the quick
// look-up with another, still gets its own picture.
TEST_F(Bildcache_Test, ANumberAlwaysGetsItsOwnEntry)
{
    Rastport* knopf = Menue_Get_Slave_Rastport(BILD_KNOPF, nullptr);
    ASSERT_NE(knopf, nullptr);
    ASSERT_EQ(knopf->width, 60);
    // The freed entry goes to the next picture; the button is loaded anew elsewhere.
    Menue_Slave_Rastport_Befreien(BILD_KNOPF, nullptr);
    Rastport* loch = Menue_Get_Slave_Rastport(BILD_LOCH, nullptr);
    ASSERT_NE(loch, nullptr);
    EXPECT_EQ(loch->width, 40);
    Rastport* wieder = Menue_Get_Slave_Rastport(BILD_KNOPF, nullptr);
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->width, 60);
    EXPECT_EQ(Menue_Get_Slave_Rastport(BILD_LOCH, nullptr), loch);
    // Numbers 2048 apart (and a multiple of that) meet in the look-up; a missing
    // picture among them stays missing and takes nothing from the others.
    for (int weiter : {2048, 4096, 8192}) {
        EXPECT_EQ(Menue_Get_Slave_Rastport(BILD_LOCH + weiter, nullptr), nullptr) << weiter;
        EXPECT_EQ(Menue_Get_Slave_Rastport(BILD_LOCH, nullptr), loch) << weiter;
        EXPECT_EQ(Menue_Get_Slave_Rastport(BILD_LOCH + weiter, nullptr), nullptr) << weiter;
        EXPECT_EQ(Menue_Get_Slave_Rastport(BILD_KNOPF + weiter, nullptr), nullptr) << weiter;
        EXPECT_EQ(Menue_Get_Slave_Rastport(BILD_KNOPF, nullptr), wieder) << weiter;
    }
    int eintraege = 0;
    for (const Slave_Rastport& e : Menue_Slave_Rastports) eintraege += e.nummer != -1;
    EXPECT_EQ(eintraege, 2 + 2 * 3);
}
