// The presentation before a match on the game's own pictures and two shipped clubs: the
// shirts of both elevens on the perspective pitch for several formations, none of them
// hiding another's back number in any formation, back numbers
// that need a new draw taken without touching the game's random table (and 0 drawn from
// its own cell), and the name labels that swing in from both sides and come to rest.
#include "ansicht_welt.h"
#include "../screens/spalten.h"

#include "box_capture.h"
#include "club/aufstellung.h"
#include "club/club.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/trikot.h"
#include "gfx/blit.h"
#include "gfx/farbe.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "matchview/ankuendigung.h"
#include "matchview/ankuendigung_test.h"
#include "os/os_png.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace ansicht_test;

// The perspective pitch as the artist laid it out: per depth column its y and the x of
// rows 0..6 (the goal-keeper's cell of the front row lies 15 lower, of the back row 7 higher).
constexpr int RASTER_Y[12] = {400, 375, 343, 327, 306, 292, 275, 258, 240, 226, 213, 213};
constexpr int RASTER_X[12][7] = {
    {151, 227, 300, 362, 440, 512, 589}, {151, 227, 300, 370, 440, 512, 589}, {165, 235, 307, 370, 436, 504, 568},
    {182, 247, 313, 375, 435, 501, 558}, {197, 257, 319, 375, 433, 491, 542}, {212, 268, 325, 375, 427, 481, 532},
    {227, 279, 329, 380, 426, 477, 526}, {240, 289, 334, 380, 425, 470, 515}, {251, 296, 340, 380, 424, 464, 503},
    {261, 303, 344, 383, 423, 460, 500}, {270, 308, 346, 383, 420, 455, 492}, {270, 308, 346, 387, 420, 455, 492},
};

using Gezeichnet = Ankuendigung_Trikot_Info;
std::vector<Gezeichnet> gezeichnet;

struct Praesentation : Match_Welt {
    Bildschirm bildschirm;
    Box_Capture capture;
    int dateien[3] = {-1, -1, -1};
    static constexpr int EINTRAEGE[3] = {5, RESDATEI_TRIKOT, RESDATEI_WAPPEN};
    static constexpr const char* NAMEN[3] = {"brann_res.res", "rilve_res.res", "wappen.res"};
    static constexpr int HEIM = 1, GAST = 2;
    Rastport* bild = nullptr;

    void SetUp() override
    {
        Match_Welt::SetUp();
        ASSERT_TRUE(bildschirm.ok);
        for (int i = 0; i < 3; ++i) {
            dateien[i] = Resf_Oeffnen(resfile(NAMEN[i]).c_str(), 0);
            ASSERT_GE(dateien[i], 0) << NAMEN[i];
            Resdateien_Tabelle.handle[EINTRAEGE[i]] = dateien[i];
        }
        const int fonts = Resf_Oeffnen(resfile("fontres.res").c_str(), 0);
        ASSERT_GE(fonts, 0);
        ASSERT_EQ(Font_Alle_Laden(fonts, 0, FONT_ANZAHL), 1);
        Resf_Schliessen(fonts);
        gezeichnet.clear();
        Ankuendigung_Trikot_Hook_Setzen([](const Ankuendigung_Trikot_Info& i) { gezeichnet.push_back(i); });
    }
    void TearDown() override
    {
        Ankuendigung_Trikot_Hook_Setzen(nullptr);
        Ankuendigung_Zuruecksetzen();
        if (bild) Rastport_Befreien(bild);
        Font_Alle_Befreien();
        for (int i = 0; i < 3; ++i) {
            Resdateien_Tabelle.handle[EINTRAEGE[i]] = -1;
            if (dateien[i] >= 0) Resf_Schliessen(dateien[i]);
        }
        Match_Welt::TearDown();
    }
    void darstellen()
    {
        if (bild) bild = Rastport_Befreien(bild);
        gezeichnet.clear();
        bild = Ankuendigung_Darstellen(HEIM, GAST);
        ASSERT_NE(bild, nullptr);
    }
    static std::vector<int> elf(int team)
    {
        int feld[20];
        const int n = Teamspieler_Ins_Array(team, feld, 20, 16);
        return std::vector<int>(feld, feld + std::min(n, 11));
    }
    void formationen(int heim, int gast)
    {
        Team_Wert(TEAM_AKTIVE_FORMATION, HEIM, heim, WRITE);
        Team_Wert(TEAM_AKTIVE_FORMATION, GAST, gast, WRITE);
        Aufstellung_Positionen_Setzen(HEIM);
        Aufstellung_Positionen_Setzen(GAST);
    }
    // The brightness of a pixel of the composed presentation.
    int helligkeit(int x, int y) const
    {
        const auto* px = static_cast<const uint16_t*>(bild->bitmap->pixels);
        int r, g, b;
        Farbe_Pixel_Zu_RGB(px[y * bild->width + x], bild->bitmap->depth, &r, &g, &b);
        return (299 * r + 587 * g + 114 * b) / 1000;
    }
    void festhalten(const char* name)
    {
        if (const char* dir = std::getenv("TESSAROL_CAPTURE")) {
            Blit_Draw(bild, 0, 0, bild->width, bild->height, Screen_Rastport_Spiel, 0, 0, Blit_Preset[0]);
            EXPECT_TRUE(Os_Png_Write(std::string(dir) + "/" + name + ".png", Bildschirm::pixel(), 800, 600, false));
        }
    }
};

// Both elevens in one formation after another: every shirt stands on a cell of the grid,
// no two on one, each eleven in its own half with its goal-keeper on the goal line (the
// away club seen from behind), the formation's lines in their order from the goal, the
// men of a line across in the order of their grid columns, and farther shirts drawn first.
TEST_F(Praesentation, BothElevensStandOnThePerspectiveGridInEveryFormation)
{
    for (int formation : {0, 1, 2, 7, 11}) {
        SCOPED_TRACE(formation);
        formationen(formation, formation);
        darstellen();
        ASSERT_EQ(gezeichnet.size(), 22u);
        // The players' grid cells after the line-up check, by back number and side.
        std::map<std::pair<int, int>, std::pair<int, int>> zelle;  // (side, number) -> (row, depth row)
        int torwart_heim = 0, torwart_gast = 0;
        for (int seite : {0, 1})
            for (int sp : elf(seite == 0 ? HEIM : GAST)) {
                const int reihe = Spieler_Wert(SP_RASTER_SPALTE, sp, 0, READ);
                const int zeile = Spieler_Wert(SP_RASTER_ZEILE, sp, 0, READ);
                (seite == 0 ? torwart_heim : torwart_gast) += reihe == 3 && zeile == 0;
                zelle[{seite, Spieler_Wert(SP_RUECKENNUMMER, sp, 0, READ)}] = {reihe, zeile};
            }
        EXPECT_EQ(torwart_heim, 1);
        EXPECT_EQ(torwart_gast, 1);
        for (const Gezeichnet& g : gezeichnet) {
            const auto it = zelle.find({g.seite, g.nummer});
            ASSERT_NE(it, zelle.end()) << g.nummer;
            const auto [reihe, zeile] = it->second;
            // Each eleven in its own half, the goal-keepers on their goal lines.
            if (zeile == 0) EXPECT_EQ(g.tiefe, g.seite == 0 ? 0 : 11) << g.nummer;
            else if (g.seite == 0) EXPECT_LE(g.tiefe, 4) << g.nummer;
            else EXPECT_GE(g.tiefe, 6) << g.nummer;
            int y = RASTER_Y[g.tiefe];
            if (g.reihe == 3 && g.tiefe == 0) y = 415;
            if (g.reihe == 3 && g.tiefe == 11) y = 206;
            EXPECT_EQ(g.y, y) << g.nummer;
            EXPECT_EQ(g.x, RASTER_X[g.tiefe][g.reihe]) << g.nummer;
            // The lines keep their order: a deeper grid row never stands nearer the halfway line.
            for (const Gezeichnet& h : gezeichnet) {
                const auto jt = zelle.find({h.seite, h.nummer});
                if (h.seite != g.seite || jt == zelle.end() || jt->second.second <= zeile) continue;
                if (g.seite == 0) EXPECT_LE(g.tiefe, h.tiefe) << g.nummer << " / " << h.nummer;
                else EXPECT_GE(g.tiefe, h.tiefe) << g.nummer << " / " << h.nummer;
            }
            // One cell each; across a line in the order of the grid columns.
            for (const Gezeichnet& h : gezeichnet) {
                if (&h == &g) continue;
                EXPECT_FALSE(h.tiefe == g.tiefe && h.reihe == g.reihe) << g.nummer << " / " << h.nummer;
                const auto jt = zelle.find({h.seite, h.nummer});
                if (h.seite == g.seite && h.tiefe == g.tiefe && jt != zelle.end() && reihe < jt->second.first) {
                    EXPECT_LT(g.reihe, h.reihe) << g.nummer << " / " << h.nummer;
                }
            }
        }
        // The drawing order: depth never grows.
        for (size_t i = 1; i < gezeichnet.size(); ++i) EXPECT_GE(gezeichnet[i - 1].tiefe, gezeichnet[i].tiefe) << i;
        if (formation == 1) {
            // Four defenders, four midfielders and two forwards: the three lines stand two
            // columns apart, from the goal-keeper's line to the one before the halfway line.
            std::set<std::pair<int, int>> linien;  // side, depth column
            for (const Gezeichnet& g : gezeichnet) linien.insert({g.seite, g.tiefe});
            const std::set<std::pair<int, int>> erwartet{{0, 0}, {0, 2}, {0, 4}, {1, 6}, {1, 8}, {1, 10}, {1, 11}};
            EXPECT_EQ(linien, erwartet);
            festhalten("praesentation");
        }
    }
}

// Every shirt and every back number shows, in every pairing of formations: no pixel of a
// shirt (where its mask is not transparent) lies on the cell of a back number drawn before
// it, and of every shirt at least two thirds stay in sight.
TEST_F(Praesentation, NoShirtCoversTheBackNumberOfAnother)
{
    // The shirt masks by design and picture.
    std::map<std::pair<int, int>, Rastport*> masken;
    auto maske = [&](const Gezeichnet& g) {
        const std::pair<int, int> k{g.design, g.bild};
        if (!masken.count(k)) {
            Rastport* m = Trikot_Get_RP_Bitmap(g.design, g.bild + 6);
            masken[k] = m && Rastport_Bitmap_Entpacken(m) && Bitmap_Pixelbytes(m->bitmap->depth) == 2 ? m : nullptr;
        }
        return masken[k];
    };
    auto deckt = [](const Rastport* m, int mx, int my) {
        const int gruen = m->bitmap->depth == 15 ? 0x1F : 0x3F;
        return ((static_cast<const uint16_t*>(m->bitmap->pixels)[my * m->width + mx] >> 5) & gruen) != 0;
    };
    // Which shirt shows at each pixel of the presentation: the last drawn there.
    std::vector<int> oben(800 * 600);
    for (int fh = 0; fh < AUFSTELLUNG_FORMATIONEN; ++fh)
        for (int fg = 0; fg < AUFSTELLUNG_FORMATIONEN; ++fg) {
            SCOPED_TRACE(std::to_string(fh) + " - " + std::to_string(fg));
            formationen(fh, fg);
            darstellen();
            ASSERT_EQ(gezeichnet.size(), 22u);
            std::fill(oben.begin(), oben.end(), -1);
            std::vector<int> flaeche(gezeichnet.size());
            for (size_t j = 0; j < gezeichnet.size(); ++j) {
                const Gezeichnet& g = gezeichnet[j];
                const Rastport* m = maske(g);
                ASSERT_NE(m, nullptr) << g.nummer;
                for (int my = 0; my < m->height; ++my)
                    for (int mx = 0; mx < m->width; ++mx) {
                        const int x = g.x + mx, y = g.y + my;
                        if (!deckt(m, mx, my) || x < 0 || y < 0 || x >= 800 || y >= 600) continue;
                        oben[static_cast<size_t>(y * 800 + x)] = static_cast<int>(j);
                        ++flaeche[j];
                    }
            }
            std::vector<int> sichtbar(gezeichnet.size());
            for (int p : oben)
                if (p >= 0) ++sichtbar[static_cast<size_t>(p)];
            for (size_t i = 0; i < gezeichnet.size(); ++i) {
                const Gezeichnet& g = gezeichnet[i];
                const char* seite = g.seite ? " (away)" : " (home)";
                EXPECT_GE(3 * sichtbar[i], 2 * flaeche[i]) << "shirt " << g.nummer << seite << " at " << g.x << "," << g.y
                                                        << ": " << sichtbar[i] << " of " << flaeche[i] << " pixels show";
                std::set<int> vorn;
                for (int y = g.nummer_y; y < g.nummer_y + g.nummer_h; ++y)
                    for (int x = g.nummer_x; x < g.nummer_x + g.nummer_w; ++x)
                        if (oben[static_cast<size_t>(y * 800 + x)] > static_cast<int>(i))
                            vorn.insert(gezeichnet[static_cast<size_t>(oben[static_cast<size_t>(y * 800 + x)])].nummer);
                EXPECT_TRUE(vorn.empty()) << "number " << g.nummer << seite << " at " << g.nummer_x << "," << g.nummer_y
                                          << " covered by shirt " << *vorn.begin();
            }
            if (fg == (fh + 7) % AUFSTELLUNG_FORMATIONEN)
                festhalten(("praesentation_formationen_" + std::to_string(fh)).c_str());
        }
    for (auto& [k, m] : masken)
        if (m) Rastport_Befreien(m);
}

// The name labels at rest lie on no shirt: neither on a club's large shirt nor on a shirt
// of the pitch, whatever the formations.
TEST_F(Praesentation, NameLabelsLieOnNoShirt)
{
    struct Rechteck {
        int x0, y0, x1, y1;
        bool schneidet(const Rechteck& r) const { return x0 < r.x1 && r.x0 < x1 && y0 < r.y1 && r.y0 < y1; }
    };
    auto groesse = [](int design, int bild) {
        Rastport* r = Trikot_Get_RP_Bitmap(design, bild);
        const std::pair<int, int> wh = r ? std::pair{r->width, r->height} : std::pair{0, 0};
        if (r) Rastport_Befreien(r);
        return wh;
    };
    for (int f = 0; f < AUFSTELLUNG_FORMATIONEN; ++f) {
        SCOPED_TRACE(f);
        formationen(f, f);
        darstellen();
        std::vector<std::pair<Rechteck, std::string>> trikots;
        for (const Gezeichnet& g : gezeichnet) {
            const auto [w, h] = groesse(g.design, g.bild);
            ASSERT_GT(w, 0);
            trikots.push_back({{g.x, g.y, g.x + w, g.y + h}, "shirt " + std::to_string(g.nummer)});
        }
        for (int seite : {0, 1}) {
            int n = 0;
            const Ankuendigung_Etikett* liste = Ankuendigung_Liste(seite, &n);
            ASSERT_GE(n, 11);
            const auto [w, h] = groesse(liste[1].trikot, 0);
            ASSERT_GT(w, 0);
            trikots.push_back({{ANKUENDIGUNG_TRIKOT_X[seite], ANKUENDIGUNG_TRIKOT_Y, ANKUENDIGUNG_TRIKOT_X[seite] + w,
                                ANKUENDIGUNG_TRIKOT_Y + h},
                               seite ? "large away shirt" : "large home shirt"});
        }
        for (int seite : {0, 1}) {
            int n = 0;
            const Ankuendigung_Etikett* liste = Ankuendigung_Liste(seite, &n);
            for (int i = 0; i < n; ++i) {
                // Where the label's picture is not its transparent key.
                const Rastport* b = liste[i].bild;
                ASSERT_NE(b, nullptr);
                ASSERT_TRUE(Rastport_Bitmap_Entpacken(const_cast<Rastport*>(b)));
                const auto* px = static_cast<const uint16_t*>(b->bitmap->pixels);
                Rechteck r{b->width, b->height, 0, 0};
                for (int y = 0; y < b->height; ++y)
                    for (int x = 0; x < b->width; ++x)
                        if (px[y * b->width + x]) r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x + 1), std::max(r.y1, y + 1)};
                ASSERT_LT(r.x0, r.x1);
                r = {r.x0 + liste[i].ziel_x, r.y0 + liste[i].ziel_y, r.x1 + liste[i].ziel_x, r.y1 + liste[i].ziel_y};
                for (const auto& [t, name] : trikots)
                    EXPECT_FALSE(r.schneidet(t)) << "label " << i << (seite ? " (away)" : " (home)") << " lies on " << name;
            }
        }
    }
}

// Every back number reads on its shirt: dark on the white home shirts, light on the
// anthracite away shirts (the strip's numbers are white).
TEST_F(Praesentation, BackNumbersReadOnLightAndDarkShirts)
{
    ASSERT_TRUE(Trikot_Set_TrikotNr(HEIM, 0, TRIKOT_SPIELER));
    ASSERT_TRUE(Trikot_Set_TrikotNr(GAST, 10, TRIKOT_SPIELER));
    darstellen();
    ASSERT_EQ(gezeichnet.size(), 22u);
    for (const Gezeichnet& g : gezeichnet) {
        if ((g.tiefe == 0 || g.tiefe == 11) && g.reihe == 3) continue;  // the goal-keepers wear other shirts
        // Where the number sits on every shirt size: the darkest and the lightest pixel.
        int dunkel = 255, hell = 0;
        for (int y = g.y + 10; y < g.y + 30; ++y)
            for (int x = g.x + 8; x < g.x + 28; ++x) {
                dunkel = std::min(dunkel, helligkeit(x, y));
                hell = std::max(hell, helligkeit(x, y));
            }
        if (g.seite == 0) EXPECT_LT(dunkel, 100) << "number " << g.nummer << " on white at " << g.x << "," << g.y;
        else EXPECT_GT(hell, 150) << "number " << g.nummer << " on anthracite at " << g.x << "," << g.y;
    }
    festhalten("praesentation_nummern");
}

// Every back number stands out from the shirt under it: along the edge of its figures
// the number differs clearly in brightness from the pixels just outside them, on a plain
// white, a plain anthracite and a shirt of light and dark stripes alike.
TEST_F(Praesentation, BackNumbersStandOutFromTheirShirts)
{
    // Strip entry and number cell by depth column (the presentation's sizes).
    struct Streifen {
        int eintrag, dx, dy, zw, zh;
    };
    auto streifen = [](int tiefe) -> Streifen {
        if (tiefe == 0) return {9, 18, 25, 20, 19};
        if (tiefe <= 2) return {8, 14, 21, 19, 17};
        if (tiefe <= 5) return {7, 11, 18, 17, 15};
        if (tiefe <= 8) return {6, 12, 15, 13, 12};
        return {4, 10, 13, 11, 11};
    };
    // Designs 3, 7, 11, ... are drawn with vertical stripes of their first two colours:
    // one whose stripes are light and dark.
    auto lum = [](int32_t c) { return (299 * (c & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * ((c >> 16) & 0xFF)) / 1000; };
    int gestreift = -1;
    for (int d = 3; d < 80 && gestreift < 0; d += 4) {
        const Trikot_Struktur* t = Trikot_Get_TrikotStructure(d);
        if (t && std::max(lum(t->farbe_1), lum(t->farbe_2)) > 200 && std::min(lum(t->farbe_1), lum(t->farbe_2)) < 120)
            gestreift = d;
    }
    ASSERT_GE(gestreift, 0);
    for (int design : {0, 10, gestreift}) {
        SCOPED_TRACE(design);
        ASSERT_TRUE(Trikot_Set_TrikotNr(HEIM, design, TRIKOT_SPIELER));
        darstellen();
        ASSERT_EQ(gezeichnet.size(), 22u);
        int geprueft = 0;
        for (const Gezeichnet& g : gezeichnet) {
            if (g.seite != 0 || (g.tiefe == 0 && g.reihe == 3)) continue;  // the home club's field players
            const Streifen st = streifen(g.tiefe);
            Rastport* s = Resdateien_Bild_Laden(RESDATEI_TRIKOT, st.eintrag);
            ASSERT_NE(s, nullptr);
            ASSERT_TRUE(Rastport_Bitmap_Entpacken(s));
            const auto* sp = static_cast<const uint16_t*>(s->bitmap->pixels);
            const int sy = s->height - (g.nummer + 1) * st.zh;
            auto ziffer = [&](int cx, int cy) {
                return cx >= 0 && cy >= 0 && cx < st.zw && cy < st.zh && sp[(sy + cy) * s->width + cx] != 0;
            };
            const int nx = g.x + st.dx, ny = g.y + st.dy;
            int rand = 0, klar = 0;
            for (int cy = 0; cy < st.zh; ++cy)
                for (int cx = 0; cx < st.zw; ++cx) {
                    if (!ziffer(cx, cy)) continue;
                    bool am_rand = false, hebt_ab = false;
                    for (const auto& o : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                        if (ziffer(cx + o.first, cy + o.second)) continue;
                        am_rand = true;
                        hebt_ab |= std::abs(helligkeit(nx + cx, ny + cy) - helligkeit(nx + cx + o.first, ny + cy + o.second)) >= 80;
                    }
                    rand += am_rand;
                    klar += am_rand && hebt_ab;
                }
            Rastport_Befreien(s);
            ASSERT_GT(rand, 0) << g.nummer;
            EXPECT_GE(klar * 10, rand * 9) << "number " << g.nummer << ": " << klar << " of " << rand
                                           << " edge pixels stand out, at " << nx << "," << ny;
            ++geprueft;
        }
        EXPECT_EQ(geprueft, 10);
        if (design == gestreift) festhalten("praesentation_streifen");
    }
}

// Numbers outside the strip get a new one from the view's own generator, kept in the
// label; the game's random table stays where it was, and 0 is drawn from its own cell.
TEST_F(Praesentation, NewBackNumbersLeaveTheGamesRandomTableAlone)
{
    const std::vector<int> heim = elf(HEIM);
    ASSERT_EQ(heim.size(), 11u);
    Spieler_Wert(SP_RUECKENNUMMER, heim[1], 77, WRITE);
    Spieler_Wert(SP_RUECKENNUMMER, heim[2], 50, WRITE);
    Spieler_Wert(SP_RUECKENNUMMER, heim[3], 0, WRITE);
    SortMisch_Set_Index(1234, 0);
    // Settling the shirts may draw from the table by itself: that happens whether the
    // presentation is shown or not, so it is done once before.
    Trikot_Team_VS_Team(HEIM, GAST, nullptr, nullptr, 0);
    Trikot_Team_VS_Team(HEIM, GAST, nullptr, nullptr, 2);
    const int vorher = SortMisch_Get_Index();
    darstellen();
    EXPECT_EQ(SortMisch_Get_Index(), vorher);

    int n = 0;
    const Ankuendigung_Etikett* liste = Ankuendigung_Liste(0, &n);
    std::map<int, int> nummer;  // player -> number in his label
    for (int i = 0; i < n; ++i) nummer[liste[i].spieler] = liste[i].nummer;
    for (int sp : {heim[1], heim[2]}) {
        EXPECT_GE(nummer[sp], 0);
        EXPECT_LE(nummer[sp], 49);
    }
    EXPECT_EQ(nummer[heim[3]], 0);
    // What was drawn is what the labels hold.
    std::multiset<int> gezogen, gemerkt;
    for (const Gezeichnet& g : gezeichnet)
        if (g.seite == 0) gezogen.insert(g.nummer);
    for (int i = 0; i < n && i < 11; ++i) gemerkt.insert(liste[i].nummer);
    EXPECT_EQ(gezogen, gemerkt);
    EXPECT_FALSE(capture.logged("nicht im Streifen"));
    EXPECT_FALSE(capture.logged("rpRueckenNr"));
}

// The labels: sorted by type with the goal-keeper first, one line apart, entering from
// off the screen at the speed of their place in the list, and all at rest on their
// targets after a few seconds of frames.
TEST_F(Praesentation, NameLabelsSwingInAndComeToRest)
{
    darstellen();
    for (int seite : {0, 1}) {
        SCOPED_TRACE(seite);
        int n = 0;
        const Ankuendigung_Etikett* liste = Ankuendigung_Liste(seite, &n);
        ASSERT_GE(n, 11);
        EXPECT_EQ(Spieler_Wert(SP_ART, liste[0].spieler, 0, READ), 0);
        for (int i = 0; i < n; ++i) {
            if (i > 0) {
                EXPECT_LE(Spieler_Wert(SP_ART, liste[i - 1].spieler, 0, READ),
                          Spieler_Wert(SP_ART, liste[i].spieler, 0, READ));
            }
            EXPECT_EQ(liste[i].tempo, i);
            EXPECT_EQ(liste[i].x, seite == 0 ? -200 : 890);
            EXPECT_EQ(liste[i].y, 147 + 17 * i);
            EXPECT_EQ(liste[i].ziel_x, seite == 0 ? 23 : 623);
            ASSERT_NE(liste[i].bild, nullptr);
        }
    }
    // The first label: one acceleration step takes it from speed 0 to 1.
    Ankuendigung_Etikett e = Ankuendigung_Liste(0, nullptr)[0];
    Ankuendigung_Etikett_Bewegen(&e);
    EXPECT_EQ(e.tempo, 1);
    EXPECT_EQ(e.x, -199);
    // Past the target the label brakes by the half-step cut toward zero.
    e.x = e.ziel_x + 10;
    e.tempo = 5;
    Ankuendigung_Etikett_Bewegen(&e);
    EXPECT_EQ(e.zustand, 1);
    EXPECT_EQ(e.tempo, 3);

    for (int f = 0; f < 300; ++f) Ankuendigung_Animieren(bild);
    for (int seite : {0, 1}) {
        int n = 0;
        const Ankuendigung_Etikett* liste = Ankuendigung_Liste(seite, &n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(liste[i].x, liste[i].ziel_x) << seite << "/" << i;
            EXPECT_EQ(liste[i].zustand, 0) << seite << "/" << i;
        }
    }
    festhalten("praesentation_etiketten");
}

// The labels show the widest surname of our data whole on both sides; a name too long
// for its club's panel is fitted to the panel with dots (the home panel ends at x 228, the
// away panel at the screen's edge) instead of being cut 50 px short of its end.
TEST_F(Praesentation, NameLabelsShowTheLongestNamesWholeAndFitLongerOnesToThePanel)
{
    FONT* font = Util_Get_Font(10);
    const std::string laengster = screen_test::breitester(screen_test::daten_werte("1_spieler.cfg", "NAME"), font);
    ASSERT_GE(laengster.size(), 13u);
    // The rightmost column in which the label shows white letters, right of the type.
    auto rechts = [](const Ankuendigung_Etikett& e) {
        int r = -1;
        const auto* px = static_cast<const uint16_t*>(e.bild->bitmap->pixels);
        for (int y = 0; y < e.bild->height; ++y)
            for (int x = 66; x < e.bild->width; ++x) {
                int rot, gruen, blau;
                Farbe_Pixel_Zu_RGB(px[y * e.bild->width + x], e.bild->bitmap->depth, &rot, &gruen, &blau);
                if (std::min({rot, gruen, blau}) > 150) r = std::max(r, x);
            }
        return r;
    };
    const std::string zu_lang = laengster + laengster;
    for (const std::string& nachname : {laengster, zu_lang}) {
        SCOPED_TRACE(nachname);
        for (int team : {HEIM, GAST})
            for (int p : elf(team)) {
                Spieler_String(SP_VORNAME, p, "W.", WRITE);
                Spieler_String(SP_NACHNAME, p, nachname.c_str(), WRITE);
            }
        darstellen();
        for (int seite : {0, 1}) {
            int n = 0;
            const Ankuendigung_Etikett* liste = Ankuendigung_Liste(seite, &n);
            ASSERT_GE(n, 11);
            const Ankuendigung_Etikett& e = liste[0];
            ASSERT_NE(e.bild, nullptr);
            const int panel = seite ? 800 : 228, ende = e.ziel_x + rechts(e);
            const std::string voll = std::string("W. ") + Spieler_String(SP_NACHNAME, e.spieler, nullptr, READ);
            EXPECT_LT(ende, panel) << seite;
            if (nachname == laengster)
                EXPECT_GE(rechts(e), 65 + Font_Text_Breite(font, voll.c_str()) - 3) << seite << ": the name whole";
            else
                EXPECT_GE(ende, panel - 16) << seite << ": the room used up to the panel's edge";
        }
        for (int f = 0; f < 300; ++f) Ankuendigung_Animieren(bild);
        festhalten(nachname == laengster ? "praesentation_laengster_name" : "praesentation_zu_langer_name");
    }
}

} // namespace
