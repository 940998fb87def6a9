// Team colours in the view: the clubs' colours brightened, each figure's palette
// recoloured group by group, the away side in its second shirt when the home shirts
// clash, the referee apart from both clubs, and the crowd's palettes found without
// endless searching.
#include "ansicht_welt.h"

#include "club/club_welt.h"
#include "club/trikot.h"
#include "gfx/farbe.h"
#include "matchview/sprite_farbgruppen.h"
#include "platform/sortmisch.h"
#include "matchview/spielansicht_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

namespace {

using namespace ansicht_test;

struct Farben : Club_Welt {
    Stadion_Dateien dateien;
    std::unique_ptr<Spielfeld_Daten> spiel = std::make_unique<Spielfeld_Daten>();
    std::unique_ptr<Spielansicht_Daten> v = std::make_unique<Spielansicht_Daten>();

    void SetUp() override
    {
        Club_Welt::SetUp();
        ASSERT_TRUE(dateien.ok);
        ansicht_leeren();
        ASSERT_EQ(Spielansicht_Kunstpalette_Laden(), 1);
        std::memset(spiel.get(), 0, sizeof *spiel);
        std::memset(v.get(), 0, sizeof *v);
        spiel->team[0] = 1;
        spiel->team[1] = 2;
        // Eleven players a side, keepers in places 10 and 27.
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            const int seite = k / SPIELFELD_SEITE, platz = k % SPIELFELD_SEITE;
            spiel->spieler[k].spieler = platz < 11 ? erster(1 + seite) + platz : -1;
            spiel->objekt[k].torwart = platz == 10;
        }
        v->spiel = spiel.get();
    }
    void TearDown() override
    {
        ansicht_leeren();
        Club_Welt::TearDown();
    }
    static uint8_t* farben(int team) { return static_cast<uint8_t*>(Team_Zeiger(TEAM_FARBEN, team, nullptr, READ)); }
    // The mean colour of a palette's first shirt group.
    static void hemdfarbe(const uint16_t* palette, int* r, int* g, int* b)
    {
        const Sprite_Farbgruppe_Liste& l = SPRITE_FARBGRUPPEN[FARBGRUPPE_HEMD_1];
        int sr = 0, sg = 0, sb = 0;
        for (int i = 0; i < l.anzahl; ++i) {
            int pr, pg, pb;
            Farbe_Pixel_Zu_RGB(palette[l.eintraege[i]], 16, &pr, &pg, &pb);
            sr += pr, sg += pg, sb += pb;
        }
        *r = sr / l.anzahl, *g = sg / l.anzahl, *b = sb / l.anzahl;
    }
    static int abstand(const uint16_t* a, const uint16_t* b)
    {
        int ar, ag, ab, br, bg, bb;
        hemdfarbe(a, &ar, &ag, &ab);
        hemdfarbe(b, &br, &bg, &bb);
        return std::abs(ar - br) + std::abs(ag - bg) + std::abs(ab - bb);
    }
};

// Dark colours are lifted by 80 %, less the more bytes would overflow.
TEST_F(Farben, BrighteningDependsOnHowManyBytesWouldOverflow)
{
    struct Fall {
        int mittlere; // bytes of 200 (between 143 and 239)
        int faktor;
    };
    for (const Fall& f : {Fall{0, 180}, Fall{8, 140}, Fall{10, 130}, Fall{20, 130}}) {
        uint8_t* c = farben(1);
        for (int i = 0; i < 36; ++i) c[i] = i < f.mittlere ? 200 : (i % 2 ? 100 : 250);
        Spielansicht_Farben_Aufhellen(v.get());
        for (int i = 0; i < 36; ++i)
            EXPECT_EQ(v->farben_a[i], std::min(c[i] * f.faktor / 100, 255)) << f.mittlere << " byte " << i;
    }
}

// Both clubs in the same orange home shirts: the away players change into their white
// second shirts, the keepers (green, dark) wear their own; no entry of a figure's palette is 0.
TEST_F(Farben, ClubsWithSimilarColoursStayDistinguishable)
{
    ASSERT_TRUE(Trikot_Set_TrikotNr(1, 3, TRIKOT_SPIELER));
    ASSERT_TRUE(Trikot_Set_TrikotNr(1, 6, TRIKOT_TORWART));
    ASSERT_TRUE(Trikot_Set_TrikotNr(2, 3, TRIKOT_SPIELER));
    ASSERT_TRUE(Trikot_Set_TrikotNr(2, 0, TRIKOT_ALTERNATIV));
    ASSERT_TRUE(Trikot_Set_TrikotNr(2, 10, TRIKOT_TORWART));
    ASSERT_EQ(Spielansicht_Paletten_Setzen(v.get()), 1);
    const auto& p = v->paletten;
    // Home and away field players far apart; players of one side alike.
    EXPECT_GT(abstand(p[0], p[17]), 150);
    EXPECT_EQ(abstand(p[0], p[3]), 0);
    EXPECT_EQ(abstand(p[17], p[20]), 0);
    int r, g, b;
    hemdfarbe(p[0], &r, &g, &b);
    EXPECT_GT(r, g + 60) << "home shirts orange";
    hemdfarbe(p[17], &r, &g, &b);
    EXPECT_LT(std::abs(r - g) + std::abs(g - b), 30) << "away shirts white";
    EXPECT_GT(r, 150);
    // Keepers apart from their field players and from each other.
    EXPECT_GT(abstand(p[10], p[0]), 60);
    EXPECT_GT(abstand(p[27], p[17]), 60);
    // Every drawn object has its palette number; figures never have the transparent 0.
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(spiel->objekt[k].darstellung, k);
        EXPECT_EQ(spiel->objekt[17 + k].darstellung, 17 + k);
    }
    EXPECT_EQ(spiel->objekt[OBJ_BALL].darstellung, PALETTE_BALL);
    for (int n : {0, 17, 10, 27, 34, 35, 36, 37, 54, 55, 57, 61})
        for (int i = 0; i < 256; ++i) ASSERT_NE(p[n][i], 0) << "palette " << n << " entry " << i;

    // Without the clash the away side keeps its home shirt.
    ASSERT_TRUE(Trikot_Set_TrikotNr(2, 0, TRIKOT_SPIELER));
    ASSERT_TRUE(Trikot_Set_TrikotNr(2, 3, TRIKOT_ALTERNATIV));
    ASSERT_EQ(Spielansicht_Paletten_Setzen(v.get()), 1);
    hemdfarbe(p[17], &r, &g, &b);
    EXPECT_LT(std::abs(r - g) + std::abs(g - b), 30) << "white home shirts";
}

// A club in teal and one in beige: the referee wears the dark red, and the linesmen
// with him; red and yellow cards are red and yellow.
TEST_F(Farben, RefereeStaysApartFromBothClubs)
{
    for (int i = 0; i < 36; i += 3) {
        uint8_t* a = farben(1);
        a[i] = 0, a[i + 1] = 192, a[i + 2] = 192;
        uint8_t* b = farben(2);
        b[i] = 238, b[i + 1] = 220, b[i + 2] = 161;
    }
    Spielansicht_Schiri_Farbe = 0;
    ASSERT_EQ(Spielansicht_Paletten_Setzen(v.get()), 1);
    EXPECT_EQ(Spielansicht_Schiri_Farbe, 1);
    uint8_t satz[21] = {};
    Spielansicht_Spielerfarben(v.get(), OBJ_LINIENRICHTER_1, nullptr, satz);
    EXPECT_EQ(satz[9], 155); // the second shirt colour is the option
    EXPECT_EQ(satz[6], 155 * 65 / 100);
    int r, g, b;
    hemdfarbe(v->paletten[PALETTE_ROTE_KARTE], &r, &g, &b);
    EXPECT_GT(r, 100);
    EXPECT_LT(g, 40);
    hemdfarbe(v->paletten[PALETTE_GELBE_KARTE], &r, &g, &b);
    EXPECT_GT(g, 100);
    EXPECT_LT(b, 60);
    // The same two colours the other way round choose the same.
    spiel->team[0] = 2;
    spiel->team[1] = 1;
    Spielansicht_Schiri_Farbe = 0;
    ASSERT_EQ(Spielansicht_Paletten_Setzen(v.get()), 1);
    EXPECT_EQ(Spielansicht_Schiri_Farbe, 1);
}

// The crowd borrows a player of objects 9..33 and a random club; with no player there
// and no ordinary club to be found the search ends and falls back.
TEST_F(Farben, CrowdPalettesEndTheirSearchWithoutCandidates)
{
    for (int k = 9; k < SPIELFELD_SPIELER; ++k) spiel->spieler[k].spieler = -1;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) Team_Struktur_Array[t].flags = -1;
    ASSERT_EQ(Spielansicht_Paletten_Setzen(v.get()), 1);
    for (int n = PALETTE_PUBLIKUM; n < SPIELANSICHT_PALETTEN; ++n)
        for (int i = 0; i < 256; ++i) ASSERT_NE(v->paletten[n][i], 0) << n << " " << i;
    // Without the art palette nothing can be coloured, and the viewport does not start.
    Spielansicht_Kunstpalette_Setzen(nullptr);
    EXPECT_EQ(Spielansicht_Paletten_Setzen(v.get()), 0);
}

// Random clubs' colours for a viewport come from the view's own generator: the game's
// table does not move, and every copy is the colours of a club that exists.
TEST_F(Farben, RandomColoursAreRealClubsAndLeaveTheGamesDrawsAlone)
{
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        uint8_t* c = farben(t);
        for (int i = 0; i < 36; ++i) c[i] = static_cast<uint8_t>(10 * t + 1 + i);
    }
    SortMisch_Init();
    const int index = SortMisch_Get_Index();
    std::set<int> gesehen;
    for (int runde = 0; runde < 40; ++runde) {
        std::memset(v->farben_a, 0, 36);
        std::memset(v->farben_b, 0, 36);
        Spielansicht_Zufallsfarben(v.get());
        for (const uint8_t* f : {v->farben_a, v->farben_b}) {
            int club = -1;
            for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
                if (std::memcmp(f, farben(t), 36) == 0) club = t;
            ASSERT_GE(club, 0) << "colours of no club";
            EXPECT_NE(club, Team_Globale.transfermarkt_team);
            gesehen.insert(club);
        }
    }
    EXPECT_EQ(SortMisch_Get_Index(), index);
    EXPECT_EQ(gesehen.count(3), 1u) << "never a club other than the match's own";
}

// The shirt editor's picture: the figure in the chosen kind's shirt (the keeper's in the
// keeper shirt), inside its 70 x 104 frame from (10, 4) on; its frame set goes again.
TEST_F(Farben, ShirtPictureWearsTheKindsColoursAndFreesItsFrames)
{
    Bildschirm bildschirm;
    ASSERT_TRUE(bildschirm.ok);
    uint8_t satz[36];
    auto kind = [&](int art, uint8_t r, uint8_t g, uint8_t b) {
        for (int i = 0; i < 4; ++i) satz[12 * art + 3 * i] = r, satz[12 * art + 3 * i + 1] = g, satz[12 * art + 3 * i + 2] = b;
    };
    kind(0, 200, 20, 20);  // home red
    kind(1, 20, 20, 200);  // away blue
    kind(2, 20, 180, 20);  // keeper green
    struct Zaehlung {
        int rot = 0, blau = 0, gruen = 0, gesetzt = 0, am_rand = 0;
    };
    auto zaehlen = [&](int art) {
        Zaehlung z;
        Rastport* bild = Spielansicht_Trikot_Bild(satz, art, -1, -1);
        EXPECT_NE(bild, nullptr);
        if (!bild) return z;
        EXPECT_EQ(bild->width, TRIKOT_BILD_BREITE);
        EXPECT_EQ(bild->height, TRIKOT_BILD_HOEHE);
        const auto* px = static_cast<const uint16_t*>(bild->bitmap->pixels);
        for (int y = 0; y < bild->height; ++y)
            for (int x = 0; x < bild->width; ++x) {
                const uint16_t p = px[y * bild->width + x];
                if (!p) continue;
                ++z.gesetzt;
                if (x < 10 || y < 4) ++z.am_rand;
                int r, g, b;
                Farbe_Pixel_Zu_RGB(p, 16, &r, &g, &b);
                z.rot += r > g + 60 && r > b + 60;
                z.blau += b > r + 60 && b > g + 60;
                z.gruen += g > r + 60 && g > b + 60;
            }
        Rastport_Befreien(bild);
        EXPECT_EQ(Spielansicht_Animationen[ANIM_EDITOR_TORWART].block, nullptr);
        EXPECT_EQ(Spielansicht_Animationen[ANIM_EDITOR_SPIELER].block, nullptr);
        return z;
    };
    const Zaehlung torwart = zaehlen(0), heim = zaehlen(1), gast = zaehlen(2);
    for (const Zaehlung& z : {torwart, heim, gast}) {
        EXPECT_GT(z.gesetzt, 400);
        EXPECT_EQ(z.am_rand, 0);
    }
    EXPECT_GT(torwart.gruen, 100);
    EXPECT_EQ(torwart.rot + torwart.blau, 0);
    EXPECT_GT(heim.rot, 100);
    EXPECT_EQ(heim.blau + heim.gruen, 0);
    EXPECT_GT(gast.blau, 100);
    EXPECT_EQ(gast.rot + gast.gruen, 0);
    EXPECT_EQ(Spielansicht_Trikot_Bild(satz, 3, -1, -1), nullptr);
}

} // namespace
