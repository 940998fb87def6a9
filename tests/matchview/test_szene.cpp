// The scene's memory per figure: the facing sector turns one step per drawing toward
// the wanted one (the shorter way, counter-clockwise at equal distance), a frame is held
// for 70 ms while the engine's animation and phase stay, a figure without animation keeps
// what it showed, a target closer than 10 cm keeps the facing, PAUSE stops the
// step-wise turning, and the name labels of players standing close do not overprint.
#include "ansicht_welt.h"

#include "club/spieler.h"
#include "gfx/gfx.h"
#include "matchview/spielansicht_test.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace ansicht_test;

TEST(Spielansicht_Richtung, TurnsOneSectorTheShorterWayAndSomeAnimationsFaceFixed)
{
    // From 0 toward 8 (equal distance): counter-clockwise through 15 .. 9.
    std::vector<int> weg;
    for (int s = 0; s != 8;) weg.push_back(s = Spielansicht_Richtung_Nachfuehren(0, 8, s));
    EXPECT_EQ(weg, (std::vector<int>{15, 14, 13, 12, 11, 10, 9, 8}));
    const int faelle[][3] = {{3, 1, 2}, {1, 15, 0}, {14, 1, 0}, {5, 255, 5}, {4, 4, 4}};
    for (const auto& f : faelle) EXPECT_EQ(Spielansicht_Richtung_Nachfuehren(0, f[0], f[1]), f[2]) << f[0] << " " << f[1];
    const int fest[][3] = {{90, 3, 8}, {97, 0, 8}, {98, 3, 10}, {121, 15, 10}, {7, 5, 5}};
    for (const auto& f : fest) EXPECT_EQ(Spielansicht_Richtung_Fest(f[0], f[1]), f[2]) << f[0];
}

struct Szene : ::testing::Test {
    Stadion_Dateien dateien;
    Bildschirm bildschirm;
    std::unique_ptr<Spielfeld_Daten> spiel = std::make_unique<Spielfeld_Daten>();
    Spielansicht_Daten& v = Spielansicht_Fenster[0];
    Spielfeld_Steuerung steuerung{};

    struct Merker {
        int16_t animation;
        uint8_t phase, sektor;
        int32_t halten_bis;
        int16_t gehaltene_animation, gehaltene_phase;
    };

    void SetUp() override
    {
        ASSERT_TRUE(dateien.ok);
        ASSERT_TRUE(bildschirm.ok);
        ansicht_leeren();
        Spielfeld_Animation_Aufbauen();
        std::memset(spiel.get(), 0, sizeof *spiel);
        v.spiel = spiel.get();
        v.gueltig = v.gezeigt = 1;
        v.groesse = ANSICHT_VOLL;
        v.fenster[2] = 800;
        v.fenster[3] = 564;
        v.scroll[0] = 800;
        v.scroll[1] = 200;
        Spielfeld_Objekt& o = spiel->objekt[3];
        o.aktiv = 1;
        o.x = 3000.0f;
        o.y = 3400.0f;
        o.darstellung = 3;
        o.torwart_merker = 255;
        Anweisung& a = o.anweisungen[0];
        a.animation = ANIM_LAUFEN_1;
        a.anim_phase = 2;
        a.blick = -1;
        ziel(6000.0f, 3400.0f);
        spiel->ballhalter = -1;
        spiel->naechster[0][0] = spiel->naechster[1][0] = -1;
    }
    void TearDown() override
    {
        ansicht_leeren();
        Spielansicht_Animationen_Freigeben();
    }
    void ziel(float x, float y)
    {
        spiel->objekt[3].anweisungen[0].ziel_x = x;
        spiel->objekt[3].anweisungen[0].ziel_y = y;
    }
    Merker zeichnen(int zeit)
    {
        spiel->letzter_frame = zeit;
        Spielansicht_Szene_Zeichnen(&v, &steuerung, 0);
        Merker m;
        std::memcpy(&m, spiel->objekt[3].ansicht_merker, sizeof m);
        return m;
    }
    uint8_t gewollt() const { return spiel->objekt[3].anweisungen[0].richtung; }
};

TEST_F(Szene, AFigureHoldsItsFrameForSeventyMillisecondsAndTurnsOneSectorPerDrawing)
{
    // The first drawing takes the wanted sector at once.
    Merker m = zeichnen(1000);
    const uint8_t rechts = gewollt();
    EXPECT_EQ(m.sektor, rechts);
    EXPECT_EQ(m.animation, ANIM_LAUFEN_1);
    EXPECT_EQ(m.phase, 2);
    EXPECT_EQ(m.halten_bis, 1070);

    // The target moves behind him: within the hold nothing changes; after it he turns by
    // one sector per drawing.
    ziel(0.0f, 3400.0f);
    m = zeichnen(1050);
    const uint8_t links = gewollt();
    ASSERT_NE(links, rechts);
    EXPECT_EQ(m.sektor, rechts);
    EXPECT_EQ(m.halten_bis, 1070);
    m = zeichnen(1080);
    EXPECT_EQ(m.sektor, Spielansicht_Richtung_Nachfuehren(0, links, rechts));
    EXPECT_EQ(m.halten_bis, 1150);
    // A new phase from the engine ends the hold at once.
    spiel->objekt[3].anweisungen[0].anim_phase = 3;
    const uint8_t vorher = m.sektor;
    m = zeichnen(1100);
    EXPECT_EQ(m.phase, 3);
    EXPECT_EQ(m.sektor, Spielansicht_Richtung_Nachfuehren(0, links, vorher));

    // PAUSE: no step-wise turning; the figure is drawn in the facing its instruction holds.
    steuerung.pause = 1;
    spiel->objekt[3].anweisungen[0].anim_phase = 4;
    const Merker pause = zeichnen(2000);
    EXPECT_NE(m.sektor, links);
    EXPECT_EQ(pause.sektor, links);
    EXPECT_EQ(pause.phase, 4);
    steuerung.pause = 0;

    // Without an animation the figure is skipped and keeps its memory.
    spiel->objekt[3].anweisungen[0].animation = -1;
    const Merker ohne = zeichnen(3000);
    EXPECT_EQ(std::memcmp(&ohne, &pause, sizeof ohne), 0);

    // A target closer than 10 cm leaves the instruction's facing as it was.
    spiel->objekt[3].anweisungen[0].animation = ANIM_LAUFEN_1;
    ASSERT_EQ(gewollt(), links);
    ziel(3009.0f, 3400.0f);
    zeichnen(4000);
    EXPECT_EQ(gewollt(), links);
    ziel(3020.0f, 3400.0f);
    zeichnen(5000);
    EXPECT_EQ(gewollt(), rechts);
}

// Two players standing on one spot, both marked by the engine: their name labels do not
// overprint each other, the later one stands above the earlier one, both beside the players.
TEST_F(Szene, NameLabelsOfPlayersStandingCloseDoNotOverprint)
{
    const int fonts = Resf_Oeffnen(resfile("fontres.res").c_str(), 0);
    ASSERT_GE(fonts, 0);
    ASSERT_EQ(Font_Alle_Laden(fonts, 0, FONT_ANZAHL), 1);
    Resf_Schliessen(fonts);
    ASSERT_EQ(Spieler_Arrays_Anlegen(2), 1);
    std::strcpy(Spieler_Fix_Array[0].nachname, "Rotthardt");
    std::strcpy(Spieler_Fix_Array[1].nachname, "Brennhardt");
    static std::vector<std::array<int, 5>> schilder;
    schilder.clear();
    Spielansicht_Schild_Hook_Setzen([](int n, int x, int y, int w, int h) { schilder.push_back({n, x, y, w, h}); });

    constexpr int GAST = SPIELFELD_SEITE + 3;
    spiel->objekt[GAST] = spiel->objekt[3];
    spiel->objekt[GAST].darstellung = GAST;
    spiel->objekt[GAST].y += 20.0f;
    spiel->spieler[3].spieler = 0;
    spiel->spieler[GAST].spieler = 1;
    spiel->naechster[0][0] = 3;
    spiel->naechster[1][0] = GAST;
    zeichnen(1000);
    Spielansicht_Schild_Hook_Setzen(nullptr);
    Spieler_Free();
    Font_Alle_Befreien();

    ASSERT_EQ(schilder.size(), 2u);
    const auto &a = schilder[0], &b = schilder[1];
    EXPECT_GT(a[3], 0);
    EXPECT_GT(a[4], 0);
    const bool getrennt = a[1] + a[3] <= b[1] || b[1] + b[3] <= a[1] || a[2] + a[4] <= b[2] || b[2] + b[4] <= a[2];
    EXPECT_TRUE(getrennt) << a[1] << "," << a[2] << " " << a[3] << "x" << a[4] << " / " << b[1] << "," << b[2];
    // The farther player is drawn first and keeps his place; the nearer one's label moves up.
    EXPECT_EQ(a[0], 3);
    EXPECT_EQ(b[0], GAST);
    EXPECT_LT(b[2], a[2]);
}

} // namespace
