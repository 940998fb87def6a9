// The pitch: the geometry block, the attacked goals, the line-up grid on the pitch,
// the players' zones and home points, the inverse that finds a player's base point
// again, and the strength deduction away from a player's band, with the small pitch of
// the substitution window that shares it.
#include "club/aufstellung.h"
#include "club/club_welt.h"
#include "match/einsetzen_abzug.h"
#include "match/spielfeld.h"
#include "match/spielfeld_test.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

TEST(Spielfeld_Geometrie_Block, HoldsThePitchMeasuresAtTheirOffsets)
{
    Spielfeld_Geometrie g{};
    EXPECT_EQ(Spielfeld_Geometrie_Init(&g), 4318);
    int32_t werte[26];
    std::memcpy(werte, &g, sizeof werte);
    const int32_t erwartet[26] = {10800, 6806, 2953, 2953, 3853, 3853, 300,  300,  1100, 9700, 3403, 3403, 1388,
                                  1388,  5418, 5418, 1632, 9168, 2487, 2487, 4319, 4319, 550,  10250, 2488, 4318};
    for (int i = 0; i < 26; ++i) { EXPECT_EQ(werte[i], erwartet[i]) << "offset " << 4 * i; }
}

TEST(Spielfeld_Geometrie_Block, EachSideAttacksTheGoalAcrossTheHalfwayLine)
{
    Spielfeld_Daten d{};
    for (int getauscht = 0; getauscht < 2; ++getauscht) {
        d.seiten_getauscht = static_cast<uint8_t>(getauscht);
        Spielfeld_Angriffstore_Setzen(&d);
        EXPECT_EQ(d.tor_x[0], getauscht ? 0 : 10800);
        EXPECT_EQ(d.tor_x[1], getauscht ? 10800 : 0);
        EXPECT_EQ(d.tor_y[0], 3403);
        EXPECT_EQ(d.tor_y[1], 3403);
    }
}

TEST(Spielfeld_Raster, GridCellsMapOntoThePitch)
{
    struct Fall {
        int r, s, x, y;
    };
    const Fall faelle[] = {{3, 0, 1620, 3402}, {0, 10, 9180, 1020}, {6, 10, 9180, 5784},
                           {1, 3, 3888, 1814}, {6, 0, 1620, 5784},  {0, 5, 5400, 1020}};
    for (const Fall& f : faelle) {
        int x = 0, y = 0;
        Spielfeld_Raster_Punkt(f.r, f.s, &x, &y);
        EXPECT_EQ(x, f.x) << f.r << "/" << f.s;
        EXPECT_EQ(y, f.y) << f.r << "/" << f.s;
    }
    Spielfeld_Raster_Punkt(3, 0, nullptr, nullptr); // nothing written, nothing broken
}

struct Spielfeld_Zonen : Club_Welt {
    void SetUp() override
    {
        Club_Welt::SetUp();
        Spielfeld_Init();
    }
    void TearDown() override
    {
        Spielfeld_Beenden();
        Club_Welt::TearDown();
    }
    static void schieben(int team, int t5) { Team_Own_Array[team].taktik[5] = static_cast<uint8_t>(t5); }
    static std::array<int, 8> zone(int team, int r, int s)
    {
        int16_t z[8] = {};
        EXPECT_EQ(Spielfeld_Spieler_Zone_Berechnen(team, z, r, s), 1);
        std::array<int, 8> a{};
        for (int i = 0; i < 8; ++i) a[i] = z[i];
        return a;
    }
};

// Zone records: defending x, y, attacking x, y, running box x from, y from, x to, y to.
TEST_F(Spielfeld_Zonen, ZoneRecordsFollowTheGridAndThePushUp)
{
    struct Fall {
        int t5, r, s;
        std::array<int, 8> zone;
    };
    const Fall faelle[] = {
        // The goalkeeper's cell: a central player, drawn in, falling back to the clamp.
        {3, 3, 0, {1100, 3403, 1720, 3403, 200, 1203, 2420, 5603}},
        // A forward on the wing: pushes up to the clamp, box cut at the touch line.
        {3, 0, 10, {7880, 1020, 10000, 1020, 7180, 0, 10800, 2420}},
        // A wide back with the team pushed up all the way.
        {6, 1, 3, {2588, 2291, 6588, 2291, 1888, 891, 7288, 3691}},
        // A central defender of a team that stays back: drawn in twice.
        {0, 2, 1, {1476, 2959, 1976, 2959, 776, 759, 2676, 5159}},
    };
    for (const Fall& f : faelle) {
        schieben(1, f.t5);
        EXPECT_EQ(zone(1, f.r, f.s), f.zone) << f.r << "/" << f.s << " t5 " << f.t5;
    }
    int16_t* leer = nullptr;
    EXPECT_EQ(Spielfeld_Spieler_Zone_Berechnen(1, leer, 3, 0), 0);
    // At f = 50 an outer player falls back 2000 and pushes up 2200.
    schieben(1, 3);
    const auto bei_50 = zone(1, 0, 6);
    EXPECT_EQ(bei_50[6] - bei_50[4], 2000 + 2200);
}

// A zone record belongs to its push-up and its grid cell whatever was asked for before it.
// On the back half of the grid (rows up to 5) nothing is cut at the pitch's edges, and a
// player pushes up the further the higher the push-up, so every push-up from 0 to 100 and
// every cell there has a record of its own: asked for cell by cell, each push-up in turn,
// no two of them are the same, and asked for again in other orders (push-up by push-up
// with the rows or the columns in turn, and backwards) each gets the record it got first.
TEST(Spielfeld_Zonen_Folge, EveryPushUpAndCellKeepsItsOwnRecord)
{
    std::vector<std::array<int, 3>> faelle; // push-up, column, row
    for (int r = 0; r <= 6; ++r)
        for (int s = 0; s <= 5; ++s)
            for (int f = 0; f <= 100; ++f) faelle.push_back({f, r, s});
    const auto fragen = [](const std::array<int, 3>& f) {
        int16_t z[8] = {};
        Spielfeld_Spieler_Zone_Bei(f[0], z, f[1], f[2]);
        return std::vector<int16_t>(z, z + 8);
    };
    std::vector<std::vector<int16_t>> erste;
    for (const auto& f : faelle) erste.push_back(fragen(f));
    EXPECT_EQ(std::set<std::vector<int16_t>>(erste.begin(), erste.end()).size(), faelle.size());
    // The case orders: the given key's part changes fastest.
    const auto folge = [&faelle](std::array<int, 3> rang) {
        std::vector<size_t> i(faelle.size());
        for (size_t k = 0; k < i.size(); ++k) i[k] = k;
        std::sort(i.begin(), i.end(), [&](size_t a, size_t b) {
            for (int t : rang)
                if (faelle[a][t] != faelle[b][t]) return faelle[a][t] < faelle[b][t];
            return false;
        });
        return i;
    };
    std::vector<size_t> rueckwaerts = folge({1, 2, 0});
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    for (const auto& reihe : {folge({0, 1, 2}), folge({0, 2, 1}), rueckwaerts})
        for (size_t i : reihe)
            EXPECT_EQ(fragen(faelle[i]), erste[i]) << faelle[i][0] << " " << faelle[i][1] << "/" << faelle[i][2];
}

// The sixteen built-in formations at every push-up give zones that are inside the
// pitch, home points inside the running box, defending before attacking, and columns
// mirrored across the middle line.
TEST_F(Spielfeld_Zonen, EveryStandardFormationGivesSoundZones)
{
    for (int t5 = 0; t5 <= 6; ++t5) {
        schieben(1, t5);
        for (int f = 0; f < AUFSTELLUNG_FORMATIONEN; ++f)
            for (int i = 0; i < 11; ++i) {
                const int r = Standard_Formationen[f][i], s = Standard_Formationen[f][11 + i];
                const auto z = zone(1, r, s);
                const auto spiegel = zone(1, 6 - r, s);
                SCOPED_TRACE(testing::Message() << "formation " << f << " cell " << i << " t5 " << t5);
                EXPECT_LT(z[0], z[2]);
                EXPECT_LE(z[4], z[0]);
                EXPECT_GE(z[6], z[2]);
                EXPECT_LE(z[5], z[1]);
                EXPECT_GE(z[7], z[1]);
                EXPECT_GE(z[4], 200);
                EXPECT_LE(z[6], 10800);
                EXPECT_GE(z[5], 0);
                EXPECT_LE(z[7], 6806);
                EXPECT_LE(std::abs(z[1] + spiegel[1] - 6806), 2);
                EXPECT_EQ(z[0], spiegel[0]);
                EXPECT_EQ(z[2], spiegel[2]);
            }
    }
}

// Live zones in a match record: the same formulas without the drawing in, keepers
// only kept on the pitch, a mirrored side stored turned through the centre; the base
// point comes back from the home points.
TEST_F(Spielfeld_Zonen, LiveZonesAndTheirInverse)
{
    auto d = std::make_unique<Spielfeld_Daten>();
    std::memset(d.get(), 0, sizeof *d);
    d->team[0] = 1;
    d->team[1] = 2;
    d->taktik[0][5] = 50;
    d->taktik[1][5] = 51;
    // A central defender at x 2000 with f = 50.
    Spielfeld_Set_Spieler_Zone(d.get(), 1, 3, 2000, 3403);
    const Spielfeld_Spieler& e = d->spieler[3];
    EXPECT_EQ(e.aktionszone[0], 1100);
    EXPECT_EQ(e.aktionszone[1], 2100);
    EXPECT_EQ(e.laufzone[0], 0);
    EXPECT_EQ(e.laufzone[1], 2800);
    EXPECT_EQ(e.laufzone[2], 1203);
    EXPECT_EQ(e.laufzone[3], 5603);
    // A goalkeeper may stand on his goal line.
    d->objekt[0].torwart = 1;
    Spielfeld_Set_Spieler_Zone(d.get(), 1, 0, 1200, 3403);
    EXPECT_EQ(d->spieler[0].aktionszone[0], 0);
    EXPECT_EQ(d->spieler[0].aktionszone[1], 1300);
    // From f = 50 to f = 51 an outer player pushes up 710 cm further.
    Spielfeld_Set_Spieler_Zone(d.get(), 1, 9, 5000, 1000);
    Spielfeld_Set_Spieler_Zone(d.get(), 2, 26, 5800, 5806); // side 1 plays mirrored: the same point
    EXPECT_EQ(d->spieler[9].laufzone[1] - 5000, 2200);
    EXPECT_EQ(5800 - d->spieler[26].laufzone[0], 2910);

    // The inverse, for a side playing either way, as long as no clamp cut the points.
    struct Fall {
        int k, x, y;
    };
    const Fall faelle[] = {{5, 4000, 2000}, {9, 6500, 900}, {20, 3000, 3000}, {30, 7000, 5000}, {24, 2600, 3600}};
    for (int getauscht = 0; getauscht < 2; ++getauscht) {
        d->seiten_getauscht = static_cast<uint8_t>(getauscht);
        for (const Fall& f : faelle) {
            Spielfeld_Set_Spieler_Zone(d.get(), f.k < 17 ? 1 : 2, f.k, f.x, f.y);
            const int32_t vorher[8] = {d->spieler[f.k].laufzone[0],    d->spieler[f.k].laufzone[1],
                                       d->spieler[f.k].laufzone[2],    d->spieler[f.k].laufzone[3],
                                       d->spieler[f.k].aktionszone[0], d->spieler[f.k].aktionszone[1],
                                       d->spieler[f.k].aktionszone[2], d->spieler[f.k].aktionszone[3]};
            const bool gespiegelt = ((f.k >= 17) ^ getauscht) != 0;
            EXPECT_EQ(gespiegelt, vorher[5] < vorher[4]) << f.k;
            // The base point comes back in pitch coordinates, turned for a mirrored side.
            const int x = Spielfeld_Get_Zone_X(d.get(), f.k);
            EXPECT_EQ(x, f.x) << f.k << " getauscht " << getauscht;
            const int y = (d->spieler[f.k].aktionszone[2] + d->spieler[f.k].aktionszone[3]) / 2;
            EXPECT_EQ(y, f.y);
            Spielfeld_Set_Spieler_Zone(d.get(), f.k < 17 ? 1 : 2, f.k, x, y);
            const int32_t nachher[8] = {d->spieler[f.k].laufzone[0],    d->spieler[f.k].laufzone[1],
                                        d->spieler[f.k].laufzone[2],    d->spieler[f.k].laufzone[3],
                                        d->spieler[f.k].aktionszone[0], d->spieler[f.k].aktionszone[1],
                                        d->spieler[f.k].aktionszone[2], d->spieler[f.k].aktionszone[3]};
            EXPECT_EQ(std::memcmp(vorher, nachher, sizeof vorher), 0) << f.k;
        }
    }
    // Out of range: nothing happens.
    EXPECT_EQ(Spielfeld_Get_Zone_X(d.get(), 34), 0);
    EXPECT_EQ(Spielfeld_Get_Zone_X(nullptr, 3), 0);
    Spielfeld_Set_Spieler_Zone(d.get(), 1, -1, 100, 100);
    // On a single computer the network variants act on the record itself.
    Spielfeld_Set_Spieler_Zone_Netz(d.get(), 1, 7, 4500, 3000);
    EXPECT_EQ(Spielfeld_Get_Zone_X_Netz(d.get(), 7), Spielfeld_Get_Zone_X(d.get(), 7));
    // In network play they write the home points into the pending command only.
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    d->seiten_getauscht = 0;
    const int32_t alt = d->spieler[7].aktionszone[0];
    d->befehl_neu.taktik[0][5] = 50;
    Spielfeld_Set_Spieler_Zone_Netz(d.get(), 1, 7, 6000, 3000);
    EXPECT_EQ(d->spieler[7].aktionszone[0], alt);
    EXPECT_EQ(d->befehl_neu.aktionszone[7][0], 6000 - 2000 + 700);
    EXPECT_EQ(Spielfeld_Get_Zone_X_Netz(d.get(), 7), 6000);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
}

// The substitution window's small pitch and the strength deduction it shows, which the
// engine uses for the match strength.
TEST_F(Spielfeld_Zonen, PositionDeductionOnATableOfPoints)
{
    const int tw = erster(1), abw = erster(1) + 1, mit = erster(1) + 2, stu = erster(1) + 3;
    spieler(tw, 0, 9000);
    spieler(abw, 1, 10000);
    spieler(mit, 2, 8000);
    spieler(stu, 3, 12000);
    auto d = std::make_unique<Spielfeld_Daten>();
    std::memset(d.get(), 0, sizeof *d);
    d->team[0] = 1;
    d->team[1] = 2;
    struct Fall {
        int spieler, team, x, y, getauscht, abzug;
    };
    const Fall faelle[] = {
        {tw, 1, 300, 3403, 0, 0},     // keeper in his goal
        {tw, 1, 5400, 3403, 0, 7},    // keeper in midfield: 80 % of 9 half stars
        {tw, 1, 10500, 3403, 1, 0},   // ends changed: his goal is at x = 10800
        {tw, 2, 10500, 3403, 0, 0},   // the second club defends x = 10800
        {abw, 1, 2000, 2000, 0, 0},   // defender at the back
        {abw, 1, 5400, 2000, 0, 2},   // in midfield
        {abw, 1, 9000, 2000, 0, 4},   // in attack
        {mit, 1, 9000, 3400, 0, 2},   // midfielder up front
        {stu, 1, 9000, 5000, 0, 0},   // forward up front
        {stu, 1, 1500, 3400, 0, 4},   // forward at the back
        {stu, 2, 1500, 3400, 0, 0},   // ... of the second club, which attacks x = 0
        {-1, 1, 1500, 3400, 0, 0},    // no player
        {Spieler_Anzahl, 1, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        d->seiten_getauscht = static_cast<uint8_t>(f.getauscht);
        EXPECT_EQ(Einsetzen_Im_Spiel_Positions_Abzug(d.get(), f.team, f.spieler, f.x, f.y), f.abzug)
            << f.spieler << " at " << f.x << "/" << f.y;
    }
    // Window and pitch points turn into each other (to within the window's resolution).
    for (int team : {1, 2})
        for (int getauscht = 0; getauscht < 2; ++getauscht) {
            d->seiten_getauscht = static_cast<uint8_t>(getauscht);
            for (const auto& [x, y] : {std::pair{1000, 400}, {5400, 3403}, {9800, 6406}, {2500, 5000}}) {
                int h = 0, v = 0, x2 = 0, y2 = 0;
                Einsetzen_Im_Spiel_Nach_Fenster(d.get(), team, x, y, &h, &v);
                EXPECT_GE(h, 0);
                EXPECT_LE(h, 153);
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 257);
                Einsetzen_Im_Spiel_Nach_Spielfeld(d.get(), team, h, v, &x2, &y2);
                EXPECT_LE(std::abs(x2 - x), 8800 / 257 + 1) << team << " " << x;
                EXPECT_LE(std::abs(y2 - y), 6006 / 153 + 1) << team << " " << y;
            }
        }
    // The club always plays upwards in the window: its own goal is at the window's bottom.
    int h = 0, v = 0;
    d->seiten_getauscht = 0;
    Einsetzen_Im_Spiel_Nach_Fenster(d.get(), 1, 1000, 3403, &h, &v);
    EXPECT_EQ(v, 257);
    Einsetzen_Im_Spiel_Nach_Fenster(d.get(), 2, 1000, 3403, &h, &v);
    EXPECT_EQ(v, 0);
}

} // namespace
