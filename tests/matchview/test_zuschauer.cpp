// The surroundings of the pitch: stand types from the match's stand bytes, spectators
// seated by each stand's attendance and moved by the crowd's mood, nothing drawn while
// their figures are missing, and rain and snow over the picture.
#include "ansicht_welt.h"

#include "gfx/rastport.h"
#include "gfx/rastport_test.h"
#include "matchview/stadion_geometrie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

namespace {

using namespace ansicht_test;

TEST(Spielansicht_Tribuenen, StandBytesGiveTypesAndOutOfRangeBytesClamp)
{
    struct Fall {
        int byte, typ;
    };
    const Fall faelle[] = {
        {-1, 0}, {0, -1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 4},
        // beyond what the engine gives: the nearest end
        {-2, 0}, {-128, 0}, {7, 4}, {127, 4},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Spielansicht_Tribuenen_Typ(f.byte), f.typ) << f.byte;
}

// A viewport over a match record, both owned by the test, the stands set by type.
struct Tribuenen_Welt : ::testing::Test {
    static Spielansicht_Daten& v() { return Spielansicht_Fenster[0]; }
    static Spielfeld_Daten& spiel()
    {
        static Spielfeld_Daten d;
        return d;
    }
    void SetUp() override
    {
        ansicht_leeren();
        std::memset(&spiel(), 0, sizeof spiel());
        v().spiel = &spiel();
        v().groesse = ANSICHT_VOLL;
        spiel().letzter_frame = 5000;
    }
    void TearDown() override { ansicht_leeren(); }
    static void stehen(std::initializer_list<int> typen, std::initializer_list<int> fuellung)
    {
        int k = 0;
        for (int t : typen) v().tribuenen[k++] = t;
        k = 0;
        for (int f : fuellung) spiel().fuellung[k++] = f;
        Spielansicht_Zuschauer_Setzen(&v());
    }
    static int besetzt()
    {
        int n = 0;
        for (int i = 0; i < v().zuschauer_anzahl; ++i) n += v().zuschauer[i].art != 0;
        return n;
    }
};

TEST_F(Tribuenen_Welt, EverySeatOfTheStandsGetsARecordFilledByAttendance)
{
    struct Fall {
        std::initializer_list<int> typen, fuellung;
        int plaetze, besetzt_min, besetzt_max;
    };
    // Seats of the large stands by place: 88, 296 + 422, 0, 0, 0, 128; of the ordinary
    // ones 42, 116 + 175, 0, 0, 0, 61.
    const Fall faelle[] = {
        {{1, 1, 1, 1, 1, 1}, {100, 100, 100, 100, 100, 100}, 934, 934, 934},
        {{1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, 934, 0, 0},
        {{2, 3, 4, 2, 3, 4}, {100, 100, 100, 100, 100, 100}, 394, 394, 394},
        {{0, -1, 0, 0, 0, 0}, {100, 100, 100, 100, 100, 100}, 0, 0, 0},
        // one stand empty, the others full
        {{1, 1, 1, 1, 1, 1}, {100, 0, 100, 100, 100, 100}, 934, 216, 216},
        // about nine seats in ten at 90 per cent
        {{1, 1, 1, 1, 1, 1}, {90, 90, 90, 90, 90, 90}, 934, 800, 880},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(f.typen)) +
                     ::testing::PrintToString(std::vector<int>(f.fuellung)));
        stehen(f.typen, f.fuellung);
        EXPECT_EQ(v().zuschauer_anzahl, f.plaetze);
        EXPECT_GE(besetzt(), f.besetzt_min);
        EXPECT_LE(besetzt(), f.besetzt_max);
    }
}

TEST_F(Tribuenen_Welt, SeatsTakeTheirZonesPlacesFiguresAndFans)
{
    const std::set<int> gross = {0, 3, 4, 10, 11, 12}, gewoehnlich = {0, 1, 2, 5, 6, 7, 8, 9, 14};
    for (int typ : {1, 2}) {
        SCOPED_TRACE(typ);
        stehen({typ, typ, typ, typ, typ, typ}, {100, 100, 100, 100, 100, 100});
        const Zuschauer_Zone* tabelle = typ == 1 ? ZUSCHAUER_ZONEN_B : ZUSCHAUER_ZONEN_A;
        const int dx = typ == 1 ? 0 : ZUSCHAUER_A_VERSATZ_X, dy = typ == 1 ? 0 : ZUSCHAUER_A_VERSATZ_Y;
        // The first seats of zone 0 along its first row: step A three times, then the
        // gangway (step B).
        const Zuschauer_Zone& z0 = tabelle[0];
        int x = z0.start[0][0], y = z0.start[0][1];
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(v().zuschauer[j].x, x + dx) << j;
            EXPECT_EQ(v().zuschauer[j].y, y + dy) << j;
            x += j % 4 == 3 ? z0.schritt_b[0] : z0.schritt_a[0];
            y += j % 4 == 3 ? z0.schritt_b[1] : z0.schritt_a[1];
        }
        // Zones in order: the left end (0), the far side (1, and 2 of the away fans),
        // the near end (7).
        int i = 0;
        for (int q : {0, 1, 2, 7}) {
            int n = 0;
            for (int r = 0; r < tabelle[q].reihen; ++r) n += tabelle[q].plaetze[r];
            for (int k = 0; k < n; ++k, ++i) {
                const Spielansicht_Zuschauer& s = v().zuschauer[i];
                ASSERT_EQ(s.art, typ == 1 ? 2 : 1) << i;
                ASSERT_EQ(s.sektor, tabelle[q].sektor) << i;
                ASSERT_TRUE((typ == 1 ? gross : gewoehnlich).count(s.satz)) << i << " set " << int(s.satz);
                const bool gast = q == 2;
                ASSERT_EQ(s.seite, gast ? 1 : 0) << i;
                const bool fremd = s.palette >= PALETTE_PUBLIKUM && s.palette <= PALETTE_PUBLIKUM + 4;
                const bool eigen = gast ? s.palette >= 20 && s.palette <= 34 : s.palette >= 3 && s.palette <= 17;
                ASSERT_TRUE(fremd || eigen) << i << " palette " << int(s.palette);
                ASSERT_GE(s.intervall, 50);
                ASSERT_LE(s.intervall, 350);
                ASSERT_EQ(s.wechsel, 5000);
                ASSERT_EQ(s.phase, 0);
            }
        }
        EXPECT_EQ(i, v().zuschauer_anzahl);
    }
}

// The spectators' figures come from the stadium graphics file of the build.
struct Zuschauer_Figuren : Tribuenen_Welt {
    Stadion_Dateien dateien;
    void SetUp() override
    {
        Tribuenen_Welt::SetUp();
        ASSERT_TRUE(dateien.ok);
    }
    void TearDown() override
    {
        Spielansicht_Zuschaueranimationen_Freigeben();
        Tribuenen_Welt::TearDown();
    }
};

// The composed picture takes its stand types from the match and seats the crowd; a
// stand byte the engine should never give counts as the nearest one it gives.
TEST_F(Zuschauer_Figuren, ThePitchPictureSeatsTheCrowdOfItsStands)
{
    Bildschirm bildschirm;
    ASSERT_TRUE(bildschirm.ok);
    const int8_t bytes[6] = {0, 1, -1, -7, 5, 100};
    std::memcpy(spiel().tribuene, bytes, sizeof bytes);
    for (int32_t& f : spiel().fuellung) f = 100;
    for (int groesse : {ANSICHT_VOLL, ANSICHT_VIERTEL}) {
        SCOPED_TRACE(groesse);
        v().groesse = groesse;
        ASSERT_EQ(Spielansicht_Rasen_Laden(&v()), 1);
        ASSERT_NE(v().rasen, nullptr);
        EXPECT_EQ(v().rasen->width, groesse == ANSICHT_VOLL ? 3610 : 1805);
        const int typen[6] = {-1, 1, 0, 0, 3, 4};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(v().tribuenen[k], typen[k]) << k;
        // Place 0 has no stand; place 1 is large (zones 1 and 2), place 5 ordinary (zone 7).
        EXPECT_EQ(v().zuschauer_anzahl, 296 + 422 + 61);
        EXPECT_EQ(besetzt(), 296 + 422 + 61);
    }
    v().rasen = Rastport_Befreien(v().rasen);
}

TEST_F(Zuschauer_Figuren, FansWaveWithExcitementAndJumpOnceWhenTheirSideCheers)
{
    ASSERT_EQ(Spielansicht_Zuschaueranimationen_Laden(), 1);
    for (int s = 0; s < ZUSCHAUER_SAETZE; ++s) ASSERT_GE(Spielansicht_Zuschauer_Phasen(s), 1) << s;
    ASSERT_GE(Spielansicht_Zuschauer_Phasen(0), 2);
    ASSERT_GE(Spielansicht_Zuschauer_Phasen(3), 2);
    spiel().letzter_frame = 10000;
    struct Fall {
        const char* was;
        int satz, phase, animieren, wechsel;
        int stimmung, anlass;
        int phase_danach, animieren_danach, wechsel_danach;
    };
    const int l0 = Spielansicht_Zuschauer_Phasen(0) - 1, l3 = Spielansicht_Zuschauer_Phasen(3) - 1;
    const Fall faelle[] = {
        {"calm crowd: the waver sits", 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"waver on his way", 0, 1, 1, 0, 0, 0, 2, 1, 10000},
        {"waver at his last phase starts again", 0, l0, 1, 0, 0, 0, 0, 1, 10000},
        {"waver within his interval", 0, 1, 1, 9900, 0, 0, 1, 1, 9900},
        {"jumper on his way", 3, 1, 1, 0, 0, 0, 2, 1, 10000},
        {"jumper at the end sits down for good", 3, l3, 1, 0, 0, 0, 0, 0, 10000},
        {"jumper without a cheer", 3, 1, 0, 0, 0, 0, 1, 0, 0},
        {"other figures stay as they are", 9, 1, 1, 0, 100, 1, 1, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        spiel().stimmung[0] = f.stimmung;
        spiel().stimmung_anlass[0] = f.anlass;
        Spielansicht_Zuschauer z{};
        z.satz = static_cast<uint8_t>(f.satz);
        z.phase = static_cast<uint8_t>(f.phase);
        z.animieren = static_cast<uint8_t>(f.animieren);
        z.wechsel = f.wechsel;
        z.intervall = 200;
        EXPECT_EQ(Spielansicht_Zuschauer_Animieren(&spiel(), &z), f.phase_danach);
        EXPECT_EQ(z.animieren, f.animieren_danach);
        EXPECT_EQ(z.wechsel, f.wechsel_danach);
    }
    // Full excitement catches every waver; a cheering side gets about half its
    // jumpers up, and only its own.
    spiel().stimmung[0] = 100;
    spiel().stimmung_anlass[0] = 0;
    spiel().stimmung_anlass[1] = 1;
    int winker = 0, springer_heim = 0, springer_gast = 0;
    for (int i = 0; i < 400; ++i) {
        Spielansicht_Zuschauer w{}, h{}, g{};
        w.intervall = h.intervall = g.intervall = 1000000;
        h.satz = g.satz = 2;
        g.seite = 1;
        Spielansicht_Zuschauer_Animieren(&spiel(), &w);
        Spielansicht_Zuschauer_Animieren(&spiel(), &h);
        Spielansicht_Zuschauer_Animieren(&spiel(), &g);
        winker += w.animieren;
        springer_heim += h.animieren;
        springer_gast += g.animieren;
    }
    EXPECT_GE(winker, 390);
    EXPECT_EQ(springer_heim, 0);
    EXPECT_GT(springer_gast, 150);
    EXPECT_LT(springer_gast, 250);
}

TEST_F(Zuschauer_Figuren, SpectatorsAreDrawnOnlyWhileTheirFiguresAreLoaded)
{
    Bildschirm bildschirm;
    ASSERT_TRUE(bildschirm.ok);
    v().fenster[2] = 800;
    v().fenster[3] = 564;
    v().scroll[0] = 500;
    for (auto& p : v().paletten)
        for (uint16_t& c : p) c = 0xF800;
    spiel().stimmung[0] = spiel().stimmung[1] = 100;
    stehen({1, 1, 1, 1, 1, 1}, {100, 100, 100, 100, 100, 100});
    spiel().letzter_frame += 1000;
    auto rot = [] {
        int n = 0;
        for (int i = 0; i < 800 * 564; ++i) n += Bildschirm::pixel()[i] == 0xF800;
        return n;
    };
    std::fill(Bildschirm::pixel(), Bildschirm::pixel() + 800 * 600, uint16_t{0x001F});
    const std::vector<Spielansicht_Zuschauer> vorher(v().zuschauer, v().zuschauer + v().zuschauer_anzahl);
    Spielansicht_Zuschauer_Zeichnen(&v());
    EXPECT_EQ(rot(), 0);
    EXPECT_EQ(0, std::memcmp(vorher.data(), v().zuschauer, vorher.size() * sizeof vorher[0])) << "nobody moved";

    ASSERT_EQ(Spielansicht_Zuschaueranimationen_Laden(), 1);
    Spielansicht_Zuschauer_Zeichnen(&v());
    EXPECT_GT(rot(), 2000);
    int bewegt = 0;
    for (int i = 0; i < v().zuschauer_anzahl; ++i) bewegt += v().zuschauer[i].phase != vorher[static_cast<size_t>(i)].phase;
    EXPECT_GT(bewegt, 0);
    // Half scale draws the same crowd at half size.
    std::fill(Bildschirm::pixel(), Bildschirm::pixel() + 800 * 600, uint16_t{0x001F});
    v().groesse = ANSICHT_VIERTEL;
    v().fenster[2] = 400;
    v().fenster[3] = 282;
    v().scroll[0] = 250;
    Spielansicht_Zuschauer_Zeichnen(&v());
    EXPECT_GT(rot(), 300);
}

// Rain and snow over a small picture: the strength says how many particles fall.
struct Wetter_Welt : Tribuenen_Welt {
    void SetUp() override
    {
        Tribuenen_Welt::SetUp();
        v().rasen = Rastport_Erzeugen_Einfach(1805, 490, 16);
        ASSERT_NE(v().rasen, nullptr);
    }
    static int bewegt(const Spielansicht_Wetterteilchen* vorher, int von, int bis)
    {
        int n = 0;
        for (int i = von; i < bis; ++i) n += std::memcmp(&vorher[i], &v().wetter[i], sizeof vorher[i]) != 0;
        return n;
    }
};

TEST_F(Wetter_Welt, StrengthSaysHowManyParticlesFall)
{
    Spielansicht_Wetter(&v(), nullptr, 0, 0, NIEDERSCHLAG_REGEN);
    EXPECT_EQ(v().wetter_begonnen, 0) << "no weather, no particles";
    static Spielansicht_Wetterteilchen vorher[WETTER_TEILCHEN];
    struct Fall {
        int staerke, art, bewegt;
    };
    const Fall faelle[] = {
        {50, NIEDERSCHLAG_REGEN, 2000}, {100, NIEDERSCHLAG_REGEN, 4000}, {250, NIEDERSCHLAG_REGEN, 4000},
        {1, NIEDERSCHLAG_REGEN, 40},   {100, NIEDERSCHLAG_SCHNEE, 4000}, {100, 2, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.staerke << " " << f.art);
        Spielansicht_Wetter(&v(), nullptr, 0, 1, 2); // seeds the particles once
        // (a particle at the corner would start again whatever the kind)
        for (Spielansicht_Wetterteilchen& t : v().wetter)
            if (t.x == 0 && t.y == 0) t.x = 1;
        std::memcpy(vorher, v().wetter, sizeof vorher);
        Spielansicht_Wetter(&v(), nullptr, 0, f.staerke, f.art);
        // Every falling particle moves (one may by chance start again where it was);
        // the others wait.
        EXPECT_GE(bewegt(vorher, 0, f.bewegt), f.bewegt - 2);
        EXPECT_EQ(bewegt(vorher, f.bewegt, WETTER_TEILCHEN), 0);
        if (f.bewegt == 0) {
            EXPECT_EQ(bewegt(vorher, 0, WETTER_TEILCHEN), 0);
        }
        for (int i = 0; i < WETTER_TEILCHEN; ++i) {
            ASSERT_LT(v().wetter[i].x, 1805) << i;
            ASSERT_LT(v().wetter[i].y, 490) << i;
            ASSERT_LE(v().wetter[i].tempo, 9) << i;
        }
    }
}

TEST_F(Wetter_Welt, RainStreaksDownRightAndSnowDrifts)
{
    Spielansicht_Wetter(&v(), nullptr, 0, 1, 2);
    Spielansicht_Wetterteilchen& t = v().wetter[0];
    t = {100, 100, 9, 0, 8};
    Spielansicht_Wetter(&v(), nullptr, 0, 1, NIEDERSCHLAG_REGEN);
    EXPECT_EQ(t.x, 121);
    EXPECT_EQ(t.y, 126);
    EXPECT_EQ(t.phase, 0) << "the ninth rain phase is followed by the first";
    // Off the bottom edge a drop starts again at the top.
    t = {100, 480, 9, 0, 2};
    Spielansicht_Wetter(&v(), nullptr, 0, 1, NIEDERSCHLAG_REGEN);
    EXPECT_EQ(t.y, 0);
    EXPECT_LT(t.phase, 3);
    // A flake falls 3 or 4 pixels and sways at most 4, unless it started again.
    for (int i = 0; i < 200; ++i) {
        t = {900, 200, 0, 0, 1};
        Spielansicht_Wetter(&v(), nullptr, 0, 1, NIEDERSCHLAG_SCHNEE);
        if (t.y == 0) continue;
        EXPECT_TRUE(t.y == 203 || t.y == 204) << t.y;
        EXPECT_LE(std::abs(t.x - 900), 4);
    }
    // A flake swaying left past the edge comes round and starts again at the top.
    int oben = 0;
    for (int i = 0; i < 50; ++i) {
        t = {0, 200, 0, 0, 1};
        Spielansicht_Wetter(&v(), nullptr, 0, 1, NIEDERSCHLAG_SCHNEE);
        oben += t.y == 0;
    }
    EXPECT_GT(oben, 10);
}

} // namespace
