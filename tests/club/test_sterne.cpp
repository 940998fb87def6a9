// The strength stars drawn for real: the pictures come from the work directory's
// resource files through the picture cache and land on the screen rastport of the
// null display. Each row is read back at the middle of every star place, left and
// right of the star's centre line, and named by its colour.
#include "club_welt.h"
#include "data/manifest.h"

#include "club/global_test.h"
#include "gfx/blit.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "menu/menue_bildcache.h"
#include "os/os_png.h"
#include "os/os_video.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The slate of the panels the stars sit on (5-6-5).
constexpr uint16_t GRUND = (4 << 11) | (12 << 5) | 8;

// G gold (a star the player has), R red (deducted), S grey (background),
// D dark grey (background of kind 1), . the panel, ? anything else.
char farbname(uint16_t p)
{
    if (p == GRUND) return '.';
    const int r = (p >> 11) << 3, g = ((p >> 5) & 63) << 2, b = (p & 31) << 3;
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (r >= 180 && g >= 120 && b <= 140 && r - b >= 100) return 'G';
    if (r >= 120 && g <= 120 && b <= 110 && r - g >= 60) return 'R';
    if (hi - lo <= 40) return r >= 88 ? 'S' : 'D';
    return '?';
}

struct Sterne_Test : Club_Welt {
    int slots[3] = {-1, -1, -1};
    static constexpr int DATEIEN[3] = {1, 5, 6}; // global_res, brann_res, pavo_res
    const int p = erster(1);
    Rastport* bildschirm_vorher = Screen_Rastport;
    Rastport* spiel_vorher = Screen_Rastport_Spiel;

    void SetUp() override
    {
        Club_Welt::SetUp();
        ASSERT_TRUE(Os_Video_Open("Sterne", 800, 600));
        ASSERT_EQ(W32_Win_Init_Display(&W32_Win_Display), 1);
        ASSERT_EQ(Rastport_Screen_Init(), 1);
        ASSERT_EQ(Screen_Rastport->bitmap->depth, 16);
        for (int& h : Resdateien_Tabelle.handle) h = -1;
        const auto res = arbeitsverzeichnis() / "resfile";
        for (int i = 0; i < 3; ++i) {
            slots[i] = Resf_Oeffnen((res / Resdateien_Standardnamen[DATEIEN[i]]).c_str(), 0);
            ASSERT_GE(slots[i], 0) << Resdateien_Standardnamen[DATEIEN[i]];
            Resdateien_Tabelle.handle[DATEIEN[i]] = slots[i];
        }
        Menue_Slave_Rastports_Init();
        Global_Stern_Hook_Setzen(nullptr);
        Blit_Fill16(pixel(), 0, 0, 800, 600, 800, GRUND);
    }
    void TearDown() override
    {
        Global_Stern_Hook_Setzen(nullptr);
        Menue_Slave_Rastports_Init();
        for (int i = 0; i < 3; ++i) {
            Resdateien_Tabelle.handle[DATEIEN[i]] = -1;
            if (slots[i] >= 0) Resf_Schliessen(slots[i]);
        }
        // The screen rastport draws into the display's frame buffer: it must not outlive it,
        // or the next test's messages would be drawn into freed memory.
        Screen_Rastport = bildschirm_vorher;
        Screen_Rastport_Spiel = spiel_vorher;
        W32_Win_Release_Display(&W32_Win_Display);
        Club_Welt::TearDown();
    }

    static uint16_t* pixel() { return static_cast<uint16_t*>(Screen_Rastport->bitmap->pixels); }

    // Strength and maximum in strength units; a goalkeeper in a midfield row of the
    // starting eleven loses 80 percent of his half stars to his position.
    void setze(int staerke, int maximum, bool torwart_im_feld, uint32_t status)
    {
        spieler(p, torwart_im_feld ? 0 : 2, staerke, status);
        Spieler_Struktur_Array[p].max_staerke = static_cast<int16_t>(maximum);
        Spieler_Struktur_Array[p].raster_y = torwart_im_feld ? 5 : 2;
        Spieler_Struktur_Array[p].aufstellungsplatz = 3;
    }

    // Two letters per star place: the colour left and right of the star's centre
    // line, at its middle row, for pictures of side `seite` placed `schritt` apart.
    static std::string lesen(int x, int y, int seite, int schritt, int plaetze)
    {
        const int mitte = (seite + 1) / 2, q = seite / 8;
        std::string s;
        for (int i = 0; i < plaetze; ++i) {
            const uint16_t* zeile = pixel() + (y + seite / 2) * 800 + x + i * schritt;
            if (i) s += ' ';
            s += farbname(zeile[mitte - 1 - q]);
            s += farbname(zeile[mitte + q]);
        }
        return s;
    }
};

TEST_F(Sterne_Test, EveryStyleDrawsItsRowOntoTheScreen)
{
    enum { NORMAL, KLEIN_HG, KLEIN_VOLL };
    struct Fall {
        const char* was;
        int staerke, maximum;
        bool torwart_im_feld;
        uint32_t status;
        int stil, hg_art, rasterzeile, widget;
        int seite, schritt;
        const char* erwartet;
    };
    const Fall faelle[] = {
        // 5500 of 8000: four places, two and a half stars, the half over its background.
        {"style 0", 5500, 8000, false, 0, 0, 0, 1, NORMAL, 14, 15, "GG GG GS SS .."},
        {"style 1", 5500, 8000, false, 0, 1, 0, 1, NORMAL, 46, 50, "GG GG GS SS .."},
        {"style 2", 5500, 8000, false, 0, 2, 0, 1, NORMAL, 8, 9, "GG GG G. .. .."},
        // Injured: all of it deducted, on the kind-1 background.
        {"style 0 injured", 5500, 8000, false, SP_STATUS_VERLETZT, 0, 1, 5, NORMAL, 14, 15, "RR RR RD DD .."},
        // Five half stars less four: the first star is half kept, half deducted.
        {"style 0 boundary", 5500, 8000, true, 0, 0, 0, 5, NORMAL, 14, 15, "GR RR RS SS .."},
        {"style 1 boundary", 5500, 8000, true, 0, 1, 0, 5, NORMAL, 46, 50, "GR RR RS SS .."},
        {"style 2 boundary", 5500, 8000, true, 0, 2, 0, 5, NORMAL, 8, 9, "GR RR R. .. .."},
        // From eight half stars on the compact row closes up to 7 pixels.
        {"style 2 close", 9000, 10000, false, 0, 2, 0, 1, NORMAL, 7, 7, "GG GG GG GG G. .."},
        {"style 2 close deducted", 9000, 10000, true, 0, 2, 0, 5, NORMAL, 7, 7, "GG RR RR RR R. .."},
        {"style 2 close boundary", 11000, 12000, true, 0, 2, 0, 5, NORMAL, 7, 7, "GG GR RR RR RR R."},
        // The small widget: the empty row, or the stars alone.
        {"small, background", 5500, 8000, false, 0, 0, 0, 0, KLEIN_HG, 14, 15, "SS SS SS SS .."},
        {"small, full", 5500, 8000, false, 0, 0, 0, 0, KLEIN_VOLL, 14, 15, "GG GG GS .. .."},
    };
    int y = 8;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        setze(f.staerke, f.maximum, f.torwart_im_feld, f.status);
        const int plaetze = static_cast<int>(std::string(f.erwartet).size() + 1) / 3;
        std::string leer(f.erwartet);
        std::replace_if(leer.begin(), leer.end(), [](char c) { return c != ' '; }, '.');
        ASSERT_EQ(lesen(12, y, f.seite, f.schritt, plaetze), leer);
        if (f.widget == NORMAL) Global_Zeichne_Spieler_Sterne(p, f.hg_art, 12, y, f.stil, f.rasterzeile);
        else Global_Zeichne_Spieler_Sterne_Klein(p, 12, y, f.widget == KLEIN_VOLL);
        EXPECT_EQ(lesen(12, y, f.seite, f.schritt, plaetze), f.erwartet);
        // Colour 0 is the key: the corners of the first star's box keep the panel.
        EXPECT_EQ(pixel()[y * 800 + 12], GRUND);
        EXPECT_EQ(pixel()[(y + f.seite - 1) * 800 + 12], GRUND);
        // Nothing lands above the row or left of it.
        EXPECT_EQ(pixel()[(y - 1) * 800 + 12 + f.schritt], GRUND);
        EXPECT_EQ(pixel()[(y + f.seite / 2) * 800 + 11], GRUND);
        y += f.seite + 8;
    }
    ASSERT_LT(y, 600);

    // Two times enlarged, for people to look at.
    const int w = 260, h = y;
    std::vector<uint16_t> gross(static_cast<size_t>(w * 2) * h * 2);
    for (int yy = 0; yy < h * 2; ++yy)
        for (int xx = 0; xx < w * 2; ++xx) gross[static_cast<size_t>(yy) * w * 2 + xx] = pixel()[(yy / 2) * 800 + xx / 2];
    const auto ordner = std::filesystem::path(TESSAROL_BINARY).parent_path() / "test-frames";
    std::filesystem::create_directories(ordner);
    EXPECT_TRUE(Os_Png_Write((ordner / "sterne.png").string(), gross.data(), w * 2, h * 2, false));
}

TEST_F(Sterne_Test, AHookTakesThePlacesAndTheScreenStaysUntouched)
{
    static std::vector<int> orte;
    orte.clear();
    setze(5500, 8000, false, 0);
    Global_Stern_Hook_Setzen([](int bild, int x, int) {
        orte.push_back(bild);
        orte.push_back(x);
    });
    Global_Zeichne_Spieler_Sterne(p, 0, 100, 100, 2, 1);
    EXPECT_EQ(orte, (std::vector<int>{24088, 100, 24088, 109, 24089, 118}));
    EXPECT_EQ(std::count(pixel(), pixel() + 800 * 600, GRUND), 800 * 600);

    // Without the hook the same call draws, and only inside the row's box.
    Global_Stern_Hook_Setzen(nullptr);
    Global_Zeichne_Spieler_Sterne(p, 0, 100, 100, 2, 1);
    int innen = 0, aussen = 0;
    for (int yy = 0; yy < 600; ++yy)
        for (int xx = 0; xx < 800; ++xx) {
            if (pixel()[yy * 800 + xx] == GRUND) continue;
            (xx >= 100 && xx < 100 + 9 * 2 + 4 && yy >= 100 && yy < 108 ? innen : aussen)++;
        }
    EXPECT_GT(innen, 2 * 8 * 8 / 4);
    EXPECT_EQ(aussen, 0);
}

} // namespace
