// The boards and the score banner: sponsor values give their advertisements, boards
// start their rolls at staggered times within the first eight seconds and roll over in
// fourteen frames to the other advertisement, and the goals come from the digit strip's
// row of their number, the last row for any count beyond it.
#include "ansicht_welt.h"

#include "club/club_welt.h"
#include "gfx/text_fixture.h"
#include "matchview/stadion_geometrie.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

namespace {

using namespace ansicht_test;

TEST(Spielansicht_Bande, SponsorValuesGiveTheirAdvertisements)
{
    const std::pair<int, int> faelle[] = {{0, 1}, {15, 1}, {16, 0}, {1, 0}, {2, 1}, {14, 13}, {30, 1}, {44, 13}, {-1, 13}};
    for (auto [wert, werbung] : faelle) EXPECT_EQ(Spielansicht_Bande_Werbung(wert), werbung) << wert;
}

struct Tafel : Club_Welt {
    Stadion_Dateien dateien;
    Bildschirm bildschirm;
    Font_Tabelle_Guard fonts{FONT_ANZAHL, 12};
    std::unique_ptr<Spielfeld_Daten> spiel = std::make_unique<Spielfeld_Daten>();
    Spielansicht_Daten& v = Spielansicht_Fenster[0];

    void SetUp() override
    {
        Club_Welt::SetUp();
        ASSERT_TRUE(dateien.ok);
        ASSERT_TRUE(bildschirm.ok);
        ansicht_leeren();
        ASSERT_EQ(Spielansicht_Bilder_Laden(), 1);
        std::memset(spiel.get(), 0, sizeof *spiel);
        spiel->team[0] = 1;
        spiel->team[1] = 2;
        // Sponsor values 3..10 give advertisements 2..9.
        for (int i = 0; i < 8; ++i) spiel->banden[i] = 3 + i;
        v.spiel = spiel.get();
        v.gueltig = 1;
        v.groesse = ANSICHT_VOLL;
        v.fenster[2] = 800;
        v.fenster[3] = 564;
    }
    void TearDown() override
    {
        ansicht_leeren();
        Spielansicht_Bilder_Freigeben();
        Club_Welt::TearDown();
    }
    static uint16_t px(int x, int y) { return Bildschirm::pixel()[y * 800 + x]; }
};

TEST_F(Tafel, BoardsStartStaggeredAndRollOverInFourteenFrames)
{
    spiel->letzter_frame = 0;
    Spielansicht_Banden_Zeichnen(&v, 3);
    ASSERT_EQ(v.banden_gestartet, 1);
    for (int i = 0; i < SPIELANSICHT_BANDEN; ++i) {
        EXPECT_EQ(v.banden[i].werbung[0], 2 + i % 8) << i;
        EXPECT_EQ(v.banden[i].werbung[1], 2 + (i + 1) % 8) << i;
        EXPECT_EQ(v.banden[i].wechsel, 0) << "no board changes at the kick-off";
    }
    // Every board starts rolling once within the first eight seconds, not all at once.
    std::set<int> beginn;
    for (int t = 100; t <= 8100; t += 100) {
        spiel->letzter_frame = t;
        Spielansicht_Banden_Zeichnen(&v, 0);
        for (int i = 0; i < SPIELANSICHT_BANDEN; ++i)
            if (v.banden[i].wechsel) {
                beginn.insert(t);
                v.banden[i].wechsel = 0;
                v.banden[i].zeit = 0x7FFFFFFF;
            }
    }
    for (const Spielansicht_Bande& b : v.banden) EXPECT_EQ(b.zeit, 0x7FFFFFFFu);
    EXPECT_GT(beginn.size(), 5u);

    // A kind-0 board at the goal line and a kind-1 board along the touch line roll
    // over; each ends with the other advertisement shown and a sponsor's one in the
    // slot it left. The touch-line boards start from the goal-line boards' offsets, so
    // their first roll ends at once.
    for (const auto& [nummer, frames] : {std::pair{0, 14}, std::pair{6, 1}, std::pair{6, 14}}) {
        SCOPED_TRACE(nummer);
        Spielansicht_Bande& b = v.banden[nummer];
        const int vorher = b.slot, gezeigt = b.werbung[1 - vorher];
        spiel->letzter_frame += 20000;
        b.zeit = static_cast<uint32_t>(spiel->letzter_frame) - 9000;
        int n = 0;
        do {
            Spielansicht_Banden_Zeichnen(&v, 3);
            ++n;
        } while (b.wechsel && n < 100);
        EXPECT_EQ(n, frames);
        EXPECT_EQ(b.slot, 1 - vorher);
        EXPECT_EQ(b.werbung[b.slot], gezeigt);
        EXPECT_GE(b.werbung[vorher], 2);
        EXPECT_LE(b.werbung[vorher], 9);
    }
    // At rest a board shows its advertisement where the picture's mask is set.
    std::memset(Bildschirm::pixel(), 0, 800 * 600 * 2);
    Spielansicht_Banden_Zeichnen(&v, 1);
    Rastport* werbung = Spielansicht_Bild(1, v.banden[0].werbung[v.banden[0].slot]);
    ASSERT_NE(werbung, nullptr);
    ASSERT_NE(werbung->mask, nullptr);
    int gleich = 0, gesetzt = 0;
    const auto* q = static_cast<const uint16_t*>(werbung->bitmap->pixels);
    for (int y = 0; y < werbung->height; ++y)
        for (int x = 0; x < werbung->width; ++x) {
            const int i = y * werbung->width + x;
            if (!((werbung->mask[i >> 3] >> (i & 7)) & 1)) continue;
            ++gesetzt;
            gleich += px(BANDEN_TABELLE[0].x + x, BANDEN_TABELLE[0].y + y) == q[i];
        }
    EXPECT_GT(gesetzt, 1000);
    EXPECT_EQ(gleich, gesetzt);
}

TEST_F(Tafel, GoalsComeFromTheirDigitRowAndCountsBeyondTheStripShowItsLastRow)
{
    ASSERT_EQ(Spielansicht_Banner_Erzeugen(&v), 1);
    ASSERT_NE(v.banner_breit, nullptr);
    ASSERT_NE(v.banner_viertel, nullptr);
    struct Fall {
        int groesse, heim, gast, zeile_heim, zeile_gast;
    };
    const Fall faelle[] = {
        {ANSICHT_VOLL, 2, 0, 2, 0},
        {ANSICHT_VIERTEL, 3, 1, 3, 1},
        {ANSICHT_BREIT, 255, 40, 40, 40},
        {ANSICHT_VIERTEL, 41, 7, 40, 7},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.groesse << " " << f.heim << ":" << f.gast);
        v.groesse = f.groesse;
        v.fenster[0] = f.groesse == ANSICHT_VIERTEL ? 400 : 0;
        v.fenster[1] = 282;
        v.fenster[2] = Spielansicht_Breite(f.groesse);
        v.fenster[3] = Spielansicht_Hoehe(f.groesse);
        spiel->tore[0] = static_cast<uint8_t>(f.heim);
        spiel->tore[1] = static_cast<uint8_t>(f.gast);
        Spielansicht_Anzeigetafel_Zeichnen(&v);
        const bool gross = f.groesse != ANSICHT_VIERTEL;
        Rastport* streifen = Spielansicht_Bild(6, gross ? 0 : 1);
        ASSERT_NE(streifen, nullptr);
        const int zeile = gross ? ZIFFERN_GROSS_ZEILE : ZIFFERN_KLEIN_ZEILE;
        const int spalte = gross ? ZIFFERN_GROSS_SPALTE : ZIFFERN_KLEIN_SPALTE, hoch = gross ? 20 : 16;
        const int zx = v.fenster[0] + (gross ? 255 : 154), zy = v.fenster[1] + (gross ? 8 : 2);
        const auto* q = static_cast<const uint16_t*>(streifen->bitmap->pixels);
        int falsch = 0;
        for (int y = 0; y < hoch; ++y)
            for (int x = 0; x < 2 * spalte; ++x) {
                const int z = x < spalte ? f.zeile_heim : f.zeile_gast;
                falsch += px(zx + x, zy + y) != q[(z * zeile + 2 + y) * streifen->width + x];
            }
        EXPECT_EQ(falsch, 0);
    }
}

// Only the main viewport's frame is yellow; the full viewport has none.
TEST_F(Tafel, TheMainViewportsFrameIsYellowBelowItsBanner)
{
    ASSERT_EQ(Spielansicht_Banner_Erzeugen(&v), 1);
    const uint16_t gelb = Farbe_RGB_Zu_Pixel(16, 255, 255, 0), grau = Farbe_RGB_Zu_Pixel(16, 20, 20, 21);
    for (const int haupt : {1, 0}) {
        std::memset(Bildschirm::pixel(), 0, 800 * 600 * 2);
        v.haupt = haupt;
        v.groesse = ANSICHT_VIERTEL;
        v.fenster[0] = 400;
        v.fenster[1] = 282;
        v.fenster[2] = 400;
        v.fenster[3] = 282;
        spiel->sound_erlaubt = 0;
        Spielansicht_Rahmen_Zeichnen(&v);
        const int b = v.banner_viertel->height;
        EXPECT_EQ(px(400, 282 + b), haupt ? gelb : grau);
        EXPECT_EQ(px(799, 563), haupt ? gelb : grau);
        EXPECT_EQ(px(400, 282 + b - 1), 0) << "the banner's rows stay free";
        EXPECT_EQ(spiel->sound_erlaubt, haupt);
    }
    std::memset(Bildschirm::pixel(), 0, 800 * 600 * 2);
    v.groesse = ANSICHT_VOLL;
    v.fenster[0] = 0;
    v.fenster[1] = 0;
    v.fenster[2] = 800;
    v.fenster[3] = 564;
    Spielansicht_Rahmen_Zeichnen(&v);
    EXPECT_EQ(px(0, 100), 0);
}

} // namespace
