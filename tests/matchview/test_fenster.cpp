// The frame of the match view: one to four viewports laid out on the screen, the first
// call that only loads, live matches drawn with both clubs' figures on the pitch, and
// the fall-back to unshown play when the view's resources are missing.
#include "ansicht_welt.h"

#include "box_capture.h"
#include "gfx/farbe.h"
#include "gfx/text_fixture.h"
#include "match/spielfeld_frame.h"
#include "match/spielfeld_intern.h"
#include "matchview/spielansicht_test.h"
#include "matchview/sprite_farbgruppen.h"
#include "os/os_png.h"
#include "platform/sortmisch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ansicht_test;

struct Rechteck {
    int x, y, w, h;
    bool operator==(const Rechteck&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rechteck& r)
{
    return o << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
}
Rechteck rechteck(const Spielansicht_Daten& v) { return {v.fenster[0], v.fenster[1], v.fenster[2], v.fenster[3]}; }

constexpr Rechteck VOLL{0, 0, 800, 564}, OBEN{0, 0, 800, 282}, UNTEN{0, 282, 800, 282};
constexpr Rechteck Q0{0, 0, 400, 282}, Q1{400, 0, 400, 282}, Q2{0, 282, 400, 282}, Q3{400, 282, 400, 282};

// The arrangement alone, on viewports made valid by hand: the places of 1 to 4 shown
// matches, and a wide viewport that would start in a right-hand slot.
TEST(Spielansicht_Fenster, OneToFourMatchesShareTheMatchArea)
{
    ansicht_leeren();
    static Spielfeld_Daten spiele[4];
    struct Fall {
        std::vector<int> klassen;
        std::vector<Rechteck> plaetze;
    };
    const Fall faelle[] = {
        {{0}, {VOLL}},
        {{1, 1}, {OBEN, UNTEN}},
        {{1, 2, 2}, {OBEN, Q2, Q3}},
        {{2, 2, 2, 2}, {Q0, Q1, Q2, Q3}},
        // a quarter first: the wide second one shrinks to the slot beside it, and the
        // third takes the bottom half
        {{2, 1, 2}, {Q0, Q1, UNTEN}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.klassen));
        ansicht_leeren();
        for (size_t i = 0; i < f.klassen.size(); ++i) {
            Spielansicht_Daten& v = Spielansicht_Fenster[i];
            v.gueltig = 1;
            v.spiel = &spiele[i];
            v.groesse = f.klassen[i];
        }
        Spielansicht_Fenster_Anordnen();
        for (size_t i = 0; i < 4; ++i) {
            const Spielansicht_Daten& v = Spielansicht_Fenster[i];
            if (i < f.plaetze.size()) {
                EXPECT_EQ(v.gezeigt, 1) << i;
                EXPECT_EQ(rechteck(v), f.plaetze[i]) << i;
            } else {
                EXPECT_EQ(v.gezeigt, 0) << i;
            }
            EXPECT_EQ(v.haupt, i == 0 ? 1 : 0) << i;
        }
        EXPECT_EQ(Spielansicht_Get_Haupt_Spiel(), &spiele[0]);
    }
    // A later main viewport keeps its flag; its match is the shown one.
    Spielansicht_Fenster[0].haupt = 0;
    Spielansicht_Fenster[2].haupt = 1;
    Spielansicht_Fenster_Anordnen();
    EXPECT_EQ(Spielansicht_Fenster[0].haupt, 0);
    EXPECT_EQ(Spielansicht_Get_Haupt_Spiel(), &spiele[2]);
    ansicht_leeren();
}

struct Gezeigt : Match_Welt {
    Stadion_Dateien dateien;
    Bildschirm bildschirm;
    Font_Tabelle_Guard fonts{FONT_ANZAHL, 12};
    std::vector<Spielfeld_Daten*> spiele;
    uint32_t jetzt = 1000;

    void SetUp() override
    {
        // The matches run with their players deciding, which draws from the game's table:
        // start it at one place whatever test ran before.
        SortMisch_Set_Index(0, 0);
        Match_Welt::SetUp();
        ASSERT_TRUE(dateien.ok);
        ASSERT_TRUE(bildschirm.ok);
        ansicht_leeren();
        for (int i = 0; i < 4; ++i) {
            int handle = -1;
            Spielfeld_Daten* d = live_spiel(1 + 2 * i, 2 + 2 * i, handle);
            ASSERT_NE(d, nullptr);
            spiele.push_back(d);
        }
    }
    void TearDown() override
    {
        ansicht_leeren();
        Match_Welt::TearDown();
    }
    int zeigen(int anzahl) { return Spielansicht_Prozedur(spiele.data(), anzahl, &Spielfeld_Steuerungsblock, 0); }
    void weiter(int frames)
    {
        for (int f = 0; f < frames; ++f)
            for (Spielfeld_Daten* d : spiele) {
                uint8_t ende = 0;
                jetzt += 45;
                Spielfeld_Frame(d, 0, &ende, jetzt);
            }
    }
    // Pixels of the rectangle whose colour is one of the palette's first shirt group
    // and none of the other palette's.
    static int hemdpixel(const Rechteck& r, const uint16_t* palette, const uint16_t* andere)
    {
        std::set<uint16_t> eigen, fremd;
        const Sprite_Farbgruppe_Liste& l = SPRITE_FARBGRUPPEN[FARBGRUPPE_HEMD_1];
        for (int i = 0; i < l.anzahl; ++i) {
            eigen.insert(palette[l.eintraege[i]]);
            fremd.insert(andere[l.eintraege[i]]);
        }
        int n = 0;
        const uint16_t* px = Bildschirm::pixel();
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const uint16_t p = px[y * 800 + x];
                n += eigen.count(p) && !fremd.count(p);
            }
        return n;
    }
    static void festhalten(const char* name)
    {
        // Set TESSAROL_CAPTURE to a directory to keep the frames for looking at.
        if (const char* dir = std::getenv("TESSAROL_CAPTURE")) {
            EXPECT_TRUE(Os_Png_Write(std::string(dir) + "/" + name + ".png", Bildschirm::pixel(), 800, 600, false));
        }
    }
};

// A shown match: the first call loads and draws nothing, the second draws the pitch
// with the figures of both clubs in their colours, in the viewport of the whole match
// area; then four, three, two and one matches rebuild the viewports.
TEST_F(Gezeigt, LiveMatchesAreDrawnInTheirViewports)
{
    weiter(40);
    EXPECT_EQ(zeigen(1), 0);
    EXPECT_EQ(Spielansicht_Zustand, 1);
    EXPECT_EQ(Spielansicht_Geladen, 1);
    ASSERT_EQ(zeigen(1), 1);
    const Spielansicht_Daten& v = Spielansicht_Fenster[0];
    ASSERT_EQ(v.gueltig, 1);
    EXPECT_EQ(v.haupt, 1);
    EXPECT_EQ(rechteck(v), VOLL);
    EXPECT_EQ(spiele[0]->frame_zaehler, 0) << "the camera took every pending step";
    EXPECT_EQ(spiele[0]->kamera_ist_x, v.scroll[0]);
    EXPECT_EQ(spiele[0]->sound_erlaubt, 1) << "marked as the main view's match";
    // Players of both clubs are on the picture in their own shirts.
    const Rechteck flaeche = VOLL;
    EXPECT_GT(hemdpixel(flaeche, v.paletten[1], v.paletten[18]), 100);
    EXPECT_GT(hemdpixel(flaeche, v.paletten[18], v.paletten[1]), 100);
    // The objects on screen got their screen points and sprite memory.
    int auf_dem_bild = 0;
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
        const Spielfeld_Objekt& o = spiele[0]->objekt[k];
        if (!o.aktiv || spiele[0]->spieler[k].spieler < 0) continue;
        const int x = o.ansicht_x - v.scroll[0], y = o.ansicht_y - v.scroll[1];
        if (x < 0 || y < 0 || x >= 800 || y >= 564) continue;
        ++auf_dem_bild;
        EXPECT_NE(o.torwart_merker, 255) << "object " << k << " drawn with a sector";
    }
    EXPECT_GT(auf_dem_bild, 6);
    festhalten("spielansicht_eins");

    struct Fall {
        int anzahl;
        std::vector<Rechteck> plaetze;
    };
    const Fall faelle[] = {
        {4, {Q0, Q1, Q2, Q3}},
        {3, {OBEN, Q2, Q3}},
        {2, {OBEN, UNTEN}},
        {1, {VOLL}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        weiter(2);
        ASSERT_EQ(zeigen(f.anzahl), 1);
        for (int i = 0; i < 4; ++i) {
            const Spielansicht_Daten& w = Spielansicht_Fenster[i];
            if (i < f.anzahl) {
                EXPECT_EQ(w.gueltig, 1) << i;
                EXPECT_EQ(w.gezeigt, 1) << i;
                EXPECT_EQ(w.spiel, spiele[static_cast<size_t>(i)]) << i;
                EXPECT_EQ(rechteck(w), f.plaetze[static_cast<size_t>(i)]) << i;
            } else {
                EXPECT_EQ(w.spiel, nullptr) << i;
                EXPECT_EQ(w.gezeigt, 0) << i;
            }
        }
        if (f.anzahl == 4) festhalten("spielansicht_vier");
    }
    // A client's refetched record takes the old one's place; the viewport stays as it was.
    const int scroll = Spielansicht_Fenster[0].scroll[0];
    Spielansicht_Spiel_Ersetzen(spiele[0], spiele[3]);
    EXPECT_EQ(Spielansicht_Fenster[0].spiel, spiele[3]);
    EXPECT_EQ(Spielansicht_Fenster[0].scroll[0], scroll);
    EXPECT_EQ(Spielansicht_Fenster[0].gueltig, 1);
}

// Without the view's resources the manager is told once, and the shown matches run on
// unshown instead of waiting for a picture.
TEST_F(Gezeigt, MissingResourcesGiveOneMessageAndUnshownPlay)
{
    Box_Capture boxen;
    Spielansicht_Fehlen_Gemeldet_Setzen(0);
    const int slot = Resdateien_Tabelle.handle[RESDATEI_STADION_GFX];
    Resdateien_Tabelle.handle[RESDATEI_STADION_GFX] = -1;
    for (int runde = 0; runde < 3; ++runde) {
        spiele[0]->angezeigt = 1;
        EXPECT_EQ(zeigen(1), 0);
        EXPECT_EQ(spiele[0]->angezeigt, 0) << runde;
        EXPECT_EQ(Spielansicht_Zustand, 0) << "tries anew next time";
        EXPECT_EQ(Spielansicht_Geladen, 0);
    }
    EXPECT_EQ(Box_Capture::boxes().size(), 1u);
    EXPECT_EQ(Spielfeld_Ansicht_Ist_An(), 0);
    for (int n = 0; n < ANIMATION_ANZAHL; ++n) ASSERT_EQ(Spielansicht_Animationen[n].block, nullptr);
    Resdateien_Tabelle.handle[RESDATEI_STADION_GFX] = slot;
    Spielansicht_Fehlen_Gemeldet_Setzen(0);
    // With the file back the view starts.
    EXPECT_EQ(zeigen(1), 0);
    EXPECT_EQ(zeigen(1), 1);
}

} // namespace
