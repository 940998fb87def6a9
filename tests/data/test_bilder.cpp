// Sample frames built from the work directory's files with the game's own loaders,
// blitter and glyph drawing: every font with umlauts, the game frame around the
// screens, the message dialog and the match bar. They are written as PNG files
// (into $TESSAROL_CAPTURE, else <build dir>/test-frames) for people to look at;
// the checks make sure each picture loads, unpacks and lands on the frame.
#include "data/manifest.h"

#include "gfx/blit.h"
#include "gfx/farbe.h"
#include "gfx/font.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "os/os_png.h"
#include "os/os_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

namespace fs = std::filesystem;

namespace {

class Probebild : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const fs::path res = arbeitsverzeichnis() / "resfile";
        const std::map<int, const char*> namen = {{0, "menue_res.res"}, {1, "global_res.res"}, {2, "vosk_res.res"},
                                                  {3, "quille_res.res"}, {5, "brann_res.res"},  {8, "wappen.res"},     {10, "fontres.res"},
                                                  {18, "spieler_gesicht.res"}};
        for (auto [n, name] : namen) slots[n] = Resf_Oeffnen((res / name).c_str(), 0);
        fonts_ok = slots[10] >= 0 && Font_Alle_Laden(slots[10], 0, FONT_ANZAHL) == 1;
    }
    static void TearDownTestSuite()
    {
        Font_Alle_Befreien();
        for (auto& [n, s] : slots) s = Resf_Schliessen(s);
    }

    void SetUp() override
    {
        ASSERT_TRUE(fonts_ok);
        bild = Rastport_Erzeugen(800, 600, 16, 0, 0);
        ASSERT_TRUE(bild && bild->bitmap);
        std::memset(bild->bitmap->pixels, 0, 800 * 600 * 2);
    }
    void TearDown() override { Rastport_Befreien(bild); }

    uint16_t* px() { return static_cast<uint16_t*>(bild->bitmap->pixels); }

    // Draws picture number n (4000 x (file + 1) + entry) at (x, y); preset 0 copies, 1 keys colour 0.
    void zeige(int nummer, int x, int y, int preset = 1)
    {
        int datei = nummer / 4000 - 1, eintrag = nummer % 4000;
        Rastport* rp = static_cast<Rastport*>(Resf_Laden(slots[datei], eintrag, 16, nullptr));
        ASSERT_NE(rp, nullptr) << nummer;
        EXPECT_EQ(Blit_Draw(rp, 0, 0, rp->width, rp->height, bild, x, y, Blit_Preset[preset]), 1) << nummer;
        Rastport_Befreien(rp);
    }
    void wappen(int n, int x, int y)
    {
        Rastport* rp = static_cast<Rastport*>(Resf_Laden(slots[8], n, 16, nullptr));
        ASSERT_NE(rp, nullptr);
        EXPECT_EQ(Blit_Draw(rp, 0, 0, 66, 66, bild, x, y, Blit_Preset[1]), 1);
        Rastport_Befreien(rp);
    }
    // A pixel's brightness, each channel weighed in steps of 1/64.
    static int hell(uint16_t c) { return ((c >> 11) & 31) * 2 + ((c >> 5) & 63) + (c & 31) * 2; }
    static int breite(FONT* f, const char* t)
    {
        int w = 0;
        for (; *t; ++t)
            if (static_cast<unsigned char>(*t) >= 32) w += f->spacing + f->width[static_cast<unsigned char>(*t) - 32];
        return w;
    }
    // Text with its baseline at y, left-aligned, or centred on x when mitte.
    void text(int font, const char* t, int x, int y, uint16_t farbe = 0xFFFF, bool mitte = false)
    {
        FONT* f = Font_Tabelle_Holen(font);
        f->colour = farbe;
        if (mitte) x -= breite(f, t) / 2;
        Font_Glyphen_Zeichnen(bild, f, t, &x, y - f->ascent);
    }
    // Mixes the frame toward picture 8331 as the dialog's dimmed backdrop does (90 %).
    void abdunkeln()
    {
        Rastport* rp = static_cast<Rastport*>(Resf_Laden(slots[1], 331, 16, nullptr));
        ASSERT_TRUE(rp && Rastport_Bitmap_Entpacken(rp));
        const uint16_t* d = static_cast<const uint16_t*>(rp->bitmap->pixels);
        for (int i = 0; i < 800 * 600; ++i) {
            auto mix = [](int a, int b) { return (a * 10 + b * 90) / 100; };
            uint16_t s = px()[i], o = d[i];
            px()[i] = static_cast<uint16_t>(mix(s >> 11, o >> 11) << 11 | mix((s >> 5) & 63, (o >> 5) & 63) << 5 |
                                            mix(s & 31, o & 31));
        }
        Rastport_Befreien(rp);
    }
    void speichern(const char* name)
    {
        const char* env = std::getenv("TESSAROL_CAPTURE");
        fs::path dir = env && *env ? fs::path(env) : fs::path(TESSAROL_BINARY).parent_path() / "test-frames";
        fs::create_directories(dir);
        EXPECT_TRUE(Os_Png_Write((dir / name).string(), px(), 800, 600, false));
    }
    int anders_als(uint16_t farbe, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += px()[y * 800 + x] != farbe;
        return n;
    }

    static inline std::map<int, int> slots;
    static inline bool fonts_ok = false;
    Rastport* bild = nullptr;
};

} // namespace

TEST_F(Probebild, EveryFontWithUmlauts)
{
    zeige(4000, 0, 0, 0);
    int y = 16;
    for (int n = 0; n < FONT_ANZAHL; ++n) {
        FONT* f = Font_Tabelle_Holen(n);
        char zeile[200];
        std::snprintf(zeile, sizeof zeile, "%2d: %s", n,
                      "Größe Übermut ÄÖÜ äöü ß € 1:0 – Café Niño Ça § «Straße»"_cp);
        const uint16_t hinter = px()[(y - 2) * 800 + 790];
        text(n, zeile, 8, y + f->ascent);
        // The line left ink in its own band.
        EXPECT_GT(anders_als(hinter, 8, y, 790, y + f->glyphs->height), 50) << "Font " << n;
        y += f->glyphs->height + 10;
    }
    speichern("schriften.png");
}

TEST_F(Probebild, GameFrameWithOpenDropDown)
{
    zeige(4000, 0, 0, 0);
    zeige(12134, 0, 0);
    zeige(4001, 643, 4);
    wappen(17, 279, 5);
    wappen(523, 558, 5);
    text(14, "FC Tessarol", 182, 25 + 14, 0xFFFF, true);
    text(14, "SV Lindenhain", 458, 25 + 14, 0xFFFF, true);
    text(11, "Stärke: ****"_cp, 182, 45 + 12, 0xFFFF, true);
    text(11, "Stärke: ***"_cp, 458, 45 + 12, 0xFFFF, true);
    text(9, "Attribute: 12", 182, 56 + 11, 0xFFFF, true);
    text(9, "Attribute: 9", 458, 56 + 11, 0xFFFF, true);
    const char* titel[] = {"Team", "Wettbewerbe", "Finanzen", "Spiel"};
    const int ys[] = {436, 571, 480, 571};
    for (int b = 0; b < 4; ++b) {
        int x = 274 + 100 * b, yb = ys[b];
        zeige(b == 0 ? 4005 : 4004, x, yb);
        text(10, titel[b], x + 49, yb + 14, b == 0 ? 52743 : 0xFFFF, true);
    }
    const char* team[] = {"Aufstellung", "Formationen", "Taktik", "Transfermarkt", "Training", "Trainingslager"};
    zeige(4006, 276, 436 + 26 + 22 * 3);
    for (int k = 0; k < 6; ++k) text(10, team[k], 274 + 49, 436 + 39 + 22 * k, k == 0 ? 52743 : 0xFFFF, true);
    const char* finanzen[] = {"Kredite", "Sponsoren", "Stadion", "Spielfinanzen"};
    zeige(4007, 476, 480 + 26 + 22 * 3);
    for (int k = 0; k < 4; ++k) text(10, finanzen[k], 474 + 49, 480 + 39 + 22 * k, 0xFFFF, true);
    zeige(4003, 268, 592);
    zeige(4013, 707, 566);
    text(9, "Zum Spiel", 707 + 40, 566 + 20, 0xFFFF, true);
    text(11, "1.250.000 €"_cp, 50, 588 + 4, 42897);
    // The drop-down covers the background where it stands raised.
    const uint16_t grund = px()[300 * 800 + 10];
    EXPECT_GT(anders_als(grund, 274, 440, 372, 560), 98 * 100);
    speichern("rahmen.png");
}

TEST_F(Probebild, MessageDialogOverTheDimmedScreen)
{
    zeige(4000, 0, 0, 0);
    zeige(4001, 643, 4);
    abdunkeln();
    zeige(4014, 66, 158);
    zeige(12070 + 5, 131, 172, 0);
    wappen(42, 549, 213);
    text(14, "Kurt Brämer"_cp, 250, 190 + 10);
    text(11, "FC Tessarol", 250, 215 + 10, 0xCE07);
    text(11, "Es stehen nur 10 Spieler in der Aufstellung.", 66 + 30, 158 + 150);
    text(11, "Möchten Sie den Spieltag trotzdem beginnen?"_cp, 66 + 30, 158 + 172);
    zeige(4017, 71, 409);
    zeige(4018, 649, 406);
    text(9, "Ja", 71 + 40, 409 + 21, 0xFFFF, true);
    text(9, "Nein", 649 + 40, 406 + 22, 65196, true);
    speichern("dialog.png");
}

TEST_F(Probebild, MatchBarOverTheStartPicture)
{
    zeige(12057, 0, 0, 0);
    zeige(12000, 0, 565, 0);
    const int xs[] = {111, 169, 224, 282, 342, 435, 501, 573, 639, 752};
    for (int i = 0; i < 10; ++i) zeige(i == 1 || i == 5 ? 12001 + i : 12010 + i, xs[i], 567);
    for (int k = 0; k < 8; ++k) zeige(12135 + k * 3, 40 + k * 92, 60);
    for (int k = 0; k < 7; ++k) zeige(12070 + k * 7, 40 + k * 104, 150, 0);
    speichern("spielleiste.png");
}

// The marks of a queued substitution in a row of the substitution window: each reads at a
// glance, a white arrow on a disc of its signal colour (green: comes on, red: goes off).
TEST_F(Probebild, QueuedSubstitutionMarksStandOutInTheirRow)
{
    struct Fall {
        int bild;
        bool gruen;
    };
    for (const Fall f : {Fall{24008, true}, Fall{24007, false}}) {
        std::memset(px(), 0, 800 * 600 * 2);
        zeige(24001, 0, 0, 0);
        zeige(f.bild, 27, 1);
        int weiss = 0, signal = 0;
        for (int y = 1; y < 15; ++y)
            for (int x = 27; x < 41; ++x) {
                const uint16_t c = px()[y * 800 + x];
                const int r = (c >> 11) * 255 / 31, g = ((c >> 5) & 63) * 255 / 63, b = (c & 31) * 255 / 31;
                weiss += r > 220 && g > 220 && b > 220;
                signal += f.gruen ? (g > 150 && g > r + 60 && g > b + 60) : (r > 180 && r > g + 80 && r > b + 80);
            }
        EXPECT_GE(weiss, 20) << f.bild << ": the arrow";
        EXPECT_GE(signal, 40) << f.bild << ": the disc";
    }
    speichern("einsetzen_wechsel.png");
}

namespace {

// Composes a face the way the game does: the head base copied, the five parts keyed
// and blended through their alpha planes in the order 1, 4, 2, 5, 3, then the shirt
// and collar recoloured in the club's two colours.
Rastport* gesicht(int slot, int typ, const int teil[5], uint16_t farbe1, uint16_t farbe2)
{
    // First entries of parts 1..5 and of the masks, per type.
    static const int erster[2][6] = {{158, 2, 33, 95, 126, 212}, {202, 170, 172, 182, 192, 214}};
    auto laden = [slot](int e) { return static_cast<Rastport*>(Resf_Laden(slot, e, 16, nullptr)); };
    Rastport* basis = laden(typ);
    if (!basis) return nullptr;
    Rastport* f = Rastport_Erzeugen(basis->width, basis->height, 16, 0, 0);
    Blit_Draw(basis, 0, 0, basis->width, basis->height, f, 0, 0, Blit_Preset[0]);
    Rastport_Befreien(basis);
    for (int k : {0, 3, 1, 4, 2}) {
        Rastport* p = laden(erster[typ][k] + teil[k]);
        EXPECT_NE(p, nullptr);
        if (!p) continue;
        EXPECT_NE(p->alpha, nullptr);
        EXPECT_EQ(Blit_Draw(p, 0, 0, p->width, p->height, f, 0, 0, Blit_Preset[7]), 1);
        Rastport_Befreien(p);
    }
    for (int m = 0; m < 2; ++m) {
        Rastport* maske = laden(erster[typ][5] + m);
        EXPECT_TRUE(maske && maske->mask);
        if (maske && maske->mask)
            Farbe_Pixel_Umfaerben(static_cast<uint16_t*>(f->bitmap->pixels), maske->mask, m ? farbe2 : farbe1, 16,
                                  f->width * f->height);
        Rastport_Befreien(maske);
    }
    return f;
}

} // namespace

TEST_F(Probebild, ComposedFacesInClubColours)
{
    zeige(4000, 0, 0, 0);
    const uint16_t vereinsfarben[6][2] = {{0xF800, 0xFFFF}, {0x001F, 0xFFFF}, {0x07E0, 0xFFE0},
                                          {0xFFE0, 0x0000}, {0x8010, 0xFFFF}, {0xFFFF, 0xF800}};
    uint32_t h = 12345;
    auto wahl = [&h](int n) {
        h = h * 1103515245u + 12345u;
        return static_cast<int>((h >> 8) % static_cast<uint32_t>(n));
    };
    for (int i = 0; i < 28; ++i) {
        int typ = i % 4 == 3 ? 1 : 0;
        int teil[5];
        static const int anzahl[2][5] = {{12, 31, 62, 31, 32}, {10, 2, 10, 10, 10}};
        for (int k = 0; k < 5; ++k) teil[k] = wahl(anzahl[typ][k]);
        Rastport* f = gesicht(slots[18], typ, teil, vereinsfarben[i % 6][0], vereinsfarben[i % 6][1]);
        ASSERT_NE(f, nullptr);
        int x = 20 + (i % 7) * 110, y = 90 + (i / 7) * 115;
        EXPECT_EQ(Blit_Draw(f, 0, 0, f->width, f->height, bild, x, y, Blit_Preset[0]), 1);
        Rastport_Befreien(f);
    }
    speichern("gesichter.png");
}

// The winner page's trophies are drawn at their size: a picture blown up five times from
// the small trophy changes its colour only every fifth pixel, at the edges of its blocks.
TEST_F(Probebild, TheWinnersTrophyIsDrawnAtItsSizeNotBlownUp)
{
    for (int k : {0, 1, 2, 3}) {
        Rastport* rp = static_cast<Rastport*>(Resf_Laden(slots[3], 5 + k, 16, nullptr));
        ASSERT_NE(rp, nullptr) << k;
        std::memset(bild->bitmap->pixels, 0, 800 * 600 * 2);
        EXPECT_EQ(Blit_Draw(rp, 0, 0, rp->width, rp->height, bild, 0, 0, Blit_Preset[0]), 1);
        const int w = rp->width, h = rp->height;
        Rastport_Befreien(rp);
        // The steps between neighbours inside the trophy, apart by where they fall in the
        // five-pixel grid the blown-up picture has (it starts at a multiple of five).
        long long am_rand = 0, innen = 0;
        int paare_rand = 0, paare_innen = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x + 1 < w; ++x) {
                const uint16_t a = px()[y * 800 + x], b = px()[y * 800 + x + 1];
                if (a == 0 || b == 0) continue;
                const int d = std::abs(hell(a) - hell(b));
                if (x % 5 == 4) {
                    am_rand += d;
                    ++paare_rand;
                } else {
                    innen += d;
                    ++paare_innen;
                }
            }
        ASSERT_GT(paare_rand, 1000) << k;
        // Drawn at its size the steps are alike everywhere (the dithering gives the inner ones);
        // blown up they are half as large again and more at the block edges.
        EXPECT_LT(10 * am_rand * paare_innen, 14 * innen * paare_rand) << k << ": " << am_rand << "/" << paare_rand << " at the block edges, " << innen << "/" << paare_innen << " inside";
    }
}

// The winner page's trophy keeps its flat faces flat: the dither that hides bands in the
// metal's shading must not lay its 4-pixel grid over the handles and the rim, which read
// as steps at 800 x 600. The shading itself stays dithered, not banded.
TEST_F(Probebild, TheWinnersTrophyShowsNoDitherGridOnItsFlatFaces)
{
    // The two-handled cups (every fourth picture), drawn five times their small size at
    // (155, 40) of the picture.
    for (int k = 0; k < 18; k += 4) {
        Rastport* rp = static_cast<Rastport*>(Resf_Laden(slots[3], 5 + k, 16, nullptr));
        ASSERT_TRUE(rp && Rastport_Bitmap_Entpacken(rp)) << k;
        ASSERT_EQ(rp->width, 640);
        ASSERT_EQ(rp->height, 400);
        const uint16_t* p = static_cast<const uint16_t*>(rp->bitmap->pixels);
        auto an = [&](int x, int y) { return p[y * rp->width + x]; };
        // The colours inside a face: the left handle's ring (centre (225, 150), from 25 to
        // 40 pixels out) left of the cup, and the rim's ellipse (centre (320, 70), 105 by
        // 15), each kept off its smoothed edges.
        std::map<uint16_t, int> henkel, rand;
        for (int y = 100; y < 200; ++y)
            for (int x = 180; x < 212; ++x) {
                const float r = std::hypot(x + 0.5f - 225, y + 0.5f - 150);
                if (r > 27 && r < 38) ++henkel[an(x, y)];
            }
        for (int y = 55; y < 86; ++y)
            for (int x = 215; x < 425; ++x) {
                const float dx = (x + 0.5f - 320) / 105, dy = (y + 0.5f - 70) / 15;
                if (dx * dx + dy * dy < 0.8f) ++rand[an(x, y)];
            }
        EXPECT_EQ(henkel.size(), 1u) << k << ": " << henkel.size() << " colours on the handle";
        EXPECT_EQ(rand.size(), 1u) << k << ": " << rand.size() << " colours on the rim";
        // Across the cup's shaded body, right of its brightest line: dithered, the brightness
        // turns back between neighbours again and again; banded, it only falls.
        int kehren = 0;
        for (int x = 301; x < 364; ++x) {
            const int a = hell(an(x - 1, 210)), b = hell(an(x, 210)), c = hell(an(x + 1, 210));
            kehren += (b > a && b > c) || (b < a && b < c);
        }
        EXPECT_GE(kehren, 8) << k;
        Rastport_Befreien(rp);
    }
}
