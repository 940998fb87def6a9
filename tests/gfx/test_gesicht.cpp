#include "bild_welt.h"

#include "gfx/farbe.h"
#include "gfx/gesicht.h"
#include "gfx/tga.h"
#include "gfx/tga_test.h"
#include "gfx/wappen.h"
#include "platform/w32_memory.h"
#include "gfx/bildcache_test.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = 6; // the fixture's faces are 6 x 1 pixels
constexpr uint16_t GREY = 0x8410;

// The value of picture i of a part vector: a different colour for each vector and index.
uint16_t part_value(int vector, int i) { return static_cast<uint16_t>(0x0800 * vector + 0x20 * i + 1); }

// Vector v of the face-part file and its picture index of entry e; -1 outside all vectors.
std::pair<int, int> vector_of(int e)
{
    for (int v = 0; v < GESICHT_VEKTOREN; ++v) {
        const Gesicht_Vektor& gv = Gesicht_Vektoren[v];
        if (e >= gv.erster_eintrag && e < gv.erster_eintrag + gv.anzahl) return {v, e - gv.erster_eintrag};
    }
    return {-1, -1};
}

// Part k (0..4 for parts 1..5) covers the columns from its start to 4: drawn in the
// order 1, 4, 2, 5, 3 each later part shows in one column more to the right.
constexpr int PART_START[5] = {0, 2, 4, 1, 3};
constexpr int TYPE_VECTORS[2][5] = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};

Rastport* face_part(int e)
{
    const auto [v, i] = vector_of(e);
    if (v < 0) return nullptr;
    if (v == 0) return solid(W, 1, i == 0 ? GREY : 0x4208);
    if (v == 11 || v == 12) {
        // Masks: the first marks column 5 (bare head), the second column 0.
        Rastport* m = Rastport_Erzeugen(W, 1, 16, 0, 1);
        m->mask[0] = i == 0 ? 0x20 : 0x01;
        return m;
    }
    for (int t = 0; t < 2; ++t)
        for (int k = 0; k < 5; ++k)
            if (TYPE_VECTORS[t][k] == v)
                return make_pattern(W, 1, 16, [&, v = v, i = i](int x, int) {
                    return x >= PART_START[k] && x <= 4 ? part_value(v, i) : 0;
                });
    return nullptr;
}

uint32_t code(int type, int p1, int p2, int p3, int p4, int p5)
{
    return static_cast<uint32_t>(type) | p1 << 2 | p2 << 7 | p3 << 13 | p4 << 20 | static_cast<uint32_t>(p5) << 26;
}

struct Face_World : Bild_Welt {
    Face_World() { datei(RESDATEI_GESICHT, 216, face_part); }
};

void channels(uint16_t p, int* r, int* g, int* b) { Farbe_Pixel_Zu_RGB(p, 16, r, g, b); }

} // namespace

TEST(Gesicht, CodeFieldsAreCutToTheirVectors)
{
    struct Case {
        uint32_t code;
        Gesicht_Teile want;
    };
    const Case cases[] = {
        {code(0, 3, 4, 5, 6, 7), {0, {3, 4, 5, 6, 7}}},
        {code(0, 31, 63, 127, 63, 31), {0, {11, 30, 61, 30, 31}}},
        {code(3, 2, 1, 9, 1, 0), {1, {2, 1, 9, 1, 0}}},
        {code(2, 31, 5, 50, 20, 30), {1, {9, 1, 9, 9, 9}}},
    };
    for (const Case& c : cases) {
        const Gesicht_Teile g = Gesicht_Code_Zerlegen(c.code);
        EXPECT_EQ(g.typ, c.want.typ) << std::hex << c.code;
        for (int k = 0; k < 5; ++k) EXPECT_EQ(g.teil[k], c.want.teil[k]) << std::hex << c.code << " part " << k + 1;
    }
    // No part picture shares an entry with a tint mask, and no two vectors overlap.
    std::vector<int> owner(216, -1);
    for (int v = 0; v < GESICHT_VEKTOREN; ++v)
        for (int i = 0; i < Gesicht_Vektoren[v].anzahl; ++i) {
            const int e = Gesicht_Vektoren[v].erster_eintrag + i;
            ASSERT_LT(e, 216);
            EXPECT_EQ(owner[e], -1) << "entry " << e;
            owner[e] = v;
        }
}

TEST(Gesicht, PartsAreDrawnInOrderAndTintedByTheMasks)
{
    Face_World w;
    Spieler_Wert(SP_GESICHT, 2, static_cast<int>(code(0, 3, 4, 5, 6, 7)), WRITE);
    Spieler_Wert(SP_ART, 2, 2, WRITE); // a midfielder
    Spieler_Wert(SP_GESICHT, 3, static_cast<int>(code(0, 3, 4, 5, 6, 7)), WRITE);
    Spieler_Wert(SP_ART, 3, 0, WRITE); // a goalkeeper
    Bild_Welt::farben(1, {200, 0, 0, /**/ 0, 0, 200, /* .. */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                          /* keeper */ 0, 200, 0, /**/ 200, 200, 0});
    Rastport* t = solid(20, 4, 0x1111);
    Gesicht_Zeichnen(2, 1, t, 2, 1, W, 1);
    // Column x shows the last part drawn over it: part 1, 4, 2, 5, 3 from the left.
    EXPECT_EQ(pixel16(t, 2 + 1, 1), part_value(4, 6));
    EXPECT_EQ(pixel16(t, 2 + 2, 1), part_value(2, 4));
    EXPECT_EQ(pixel16(t, 2 + 3, 1), part_value(5, 7));
    EXPECT_EQ(pixel16(t, 2 + 4, 1), part_value(3, 5));
    EXPECT_EQ(pixel16(t, 1, 1), 0x1111);
    EXPECT_EQ(pixel16(t, 2 + W, 1), 0x1111);
    // Column 5, the bare grey head, takes the first colour's hue; column 0, part 1,
    // the second's.
    int r, g, b;
    channels(pixel16(t, 2 + 5, 1), &r, &g, &b);
    EXPECT_GT(r, g + 40);
    EXPECT_GT(r, b + 40);
    channels(pixel16(t, 2 + 0, 1), &r, &g, &b);
    EXPECT_GT(b, r + 20);
    // The goalkeeper wears the keeper colours.
    Gesicht_Zeichnen(3, 1, t, 2, 2, W, 1);
    channels(pixel16(t, 2 + 5, 2), &r, &g, &b);
    EXPECT_GT(g, r + 40);
    // A team without colours tints in greys.
    Gesicht_Zeichnen(2, -1, t, 2, 3, W, 1);
    channels(pixel16(t, 2 + 5, 3), &r, &g, &b);
    EXPECT_LE(std::abs(r - b), 16);
    EXPECT_EQ(pixel16(t, 2 + 1, 3), part_value(4, 6));
    Rastport_Befreien(t);
}

TEST(Gesicht, TypeOneUsesItsOwnVectorsAndBase)
{
    Face_World w;
    Spieler_Wert(SP_GESICHT, 1, static_cast<int>(code(3, 31, 1, 2, 3, 4)), WRITE);
    Rastport* t = solid(W, 1, 0);
    Gesicht_Zeichnen(1, -1, t, 0, 0, W, 1);
    EXPECT_EQ(pixel16(t, 1, 0), part_value(9, 3));
    EXPECT_EQ(pixel16(t, 2, 0), part_value(7, 1));
    EXPECT_EQ(pixel16(t, 4, 0), part_value(8, 2));
    // Face part 1 above its range is the vector's last picture; its column is tinted, so
    // only the untinted columns are compared exactly.
    int r, g, b;
    channels(pixel16(t, 5, 0), &r, &g, &b);
    EXPECT_NEAR(r, g, 16); // type 1 head base, grey tint
    Rastport_Befreien(t);
}

TEST(Gesicht, ThePhotoBitShowsThePlayersPicture)
{
    Face_World w;
    Spieler_Wert(SP_GESICHT, 5, static_cast<int>(GESICHT_FOTO), WRITE);
    const std::vector<uint16_t> photo(W, 0x07E0);
    const std::string name = std::string(W32_Dir_Tabelle[W32_DIR_SPIELERBILDER]) + "/5.tga";
    ASSERT_EQ(Tga_Datei_Schreiben(name.c_str(), photo.data(), 16, W, 1, nullptr, 0), 1);
    Rastport* t = solid(W, 1, 0);
    Gesicht_Zeichnen(5, 0, t, 0, 0, W, 1);
    EXPECT_EQ(pixel16(t, 3, 0), 0x07E0);
    // Without a picture nothing is drawn.
    Spieler_Wert(SP_GESICHT, 6, static_cast<int>(GESICHT_FOTO), WRITE);
    Rastport* u = solid(W, 1, 0x1234);
    Gesicht_Zeichnen(6, 0, u, 0, 0, W, 1);
    EXPECT_EQ(pixel16(u, 3, 0), 0x1234);
    Rastport_Befreien(t);
    Rastport_Befreien(u);
}

TEST(Gesicht, FacesAreScaledIntoTheBoxAndCached)
{
    Face_World w;
    Spieler_Wert(SP_GESICHT, 2, static_cast<int>(code(0, 3, 4, 5, 6, 7)), WRITE);
    Rastport* t = solid(30, 4, 0);
    Gesicht_Zeichnen(2, 0, t, 0, 0, 2 * W, 2); // stretched: every pixel doubled
    EXPECT_EQ(pixel16(t, 2, 1), part_value(4, 6));
    EXPECT_EQ(pixel16(t, 3, 0), part_value(4, 6));
    EXPECT_EQ(pixel16(t, 4, 1), part_value(2, 4));
    EXPECT_EQ(Bildcache_Belegt(), 1);

    // The cached face is drawn again even when the club changes its colours.
    const uint16_t before = pixel16(t, 10, 0);
    Bild_Welt::farben(0, {0, 250, 0, 0, 250, 0});
    Rastport* u = solid(30, 4, 0);
    Gesicht_Zeichnen(2, 0, u, 0, 0, 2 * W, 2);
    EXPECT_EQ(pixel16(u, 10, 0), before);
    EXPECT_EQ(Bildcache_Belegt(), 1);
    // Shrunk into a 3 x 1 box, and no face part left behind when it is drawn directly.
    Gesicht_Zeichnen(2, 0, u, 20, 3, 3, 1);
    EXPECT_NE(pixel16(u, 21, 3), 0);
    EXPECT_EQ(Bildcache_Belegt(), 2);
    Gesicht_Zeichnen_Direkt(2, 0, u, 0, 3);
    EXPECT_EQ(pixel16(u, 4, 3), part_value(3, 5));
    Rastport_Befreien(t);
    Rastport_Befreien(u);
}

TEST(Gesicht, NothingIsDrawnWithoutTheHeadBases)
{
    Bild_Welt w;
    w.datei(RESDATEI_GESICHT, 3, [](int) { return nullptr; });
    Rastport* t = solid(W, 1, 0x4321);
    Gesicht_Zeichnen(2, 0, t, 0, 0, W, 1);
    EXPECT_EQ(pixel16(t, 0, 0), 0x4321);
    EXPECT_EQ(Gesicht_Teile_Laden(), 0);
    Rastport_Befreien(t);
}

// The face parts the data kit builds compose through this module into default faces
// of both types, and its crest file serves the default crest box.
TEST(Gesicht, TheBuiltFacePartsAndCrestsCompose)
{
    const std::filesystem::path res = std::filesystem::path(TESSAROL_BINARY).parent_path() / "work" / "resfile";
    if (!std::filesystem::exists(res / "spieler_gesicht.res")) GTEST_SKIP() << "no built work directory";
    Bild_Welt w;
    for (auto [datei, name] : {std::pair{RESDATEI_GESICHT, "spieler_gesicht.res"}, std::pair{RESDATEI_WAPPEN, "wappen.res"}}) {
        Resdateien_Tabelle.handle[datei] = Resf_Oeffnen((res / name).c_str(), 0);
        ASSERT_GE(Resdateien_Tabelle.handle[datei], 0) << name;
    }
    Spieler_Wert(SP_GESICHT, 1, static_cast<int>(code(0, 5, 7, 20, 9, 11)), WRITE);
    Spieler_Wert(SP_ART, 1, 1, WRITE);
    Spieler_Wert(SP_GESICHT, 2, static_cast<int>(code(1, 4, 1, 6, 2, 8)), WRITE);
    Bild_Welt::farben(1, {200, 20, 20, 240, 240, 240});
    for (int spieler : {1, 2}) {
        Rastport* t = solid(GESICHT_BREITE, GESICHT_HOEHE, 0);
        Gesicht_Zeichnen(spieler, 1, t, 0, 0, 0, 0);
        int gemalt = 0;
        for (int y = 0; y < GESICHT_HOEHE; ++y)
            for (int x = 0; x < GESICHT_BREITE; ++x) gemalt += pixel16(t, x, y) != 0;
        EXPECT_GT(gemalt, GESICHT_BREITE * GESICHT_HOEHE / 4) << "player " << spieler;
        Rastport_Befreien(t);
    }
    EXPECT_EQ(Bildcache_Belegt(), 2); // both at the head bases' own size, kept as they are
    Team_Wert(TEAM_WAPPEN, 1, 3, WRITE);
    Rastport* t = solid(100, 100, 0);
    EXPECT_EQ(Wappen_Zeichnen(1, t, 0, 0, 0, 0, nullptr), 1);
    EXPECT_NE(pixel16(t, 33, 33), 0);
    Rastport_Befreien(t);
}
