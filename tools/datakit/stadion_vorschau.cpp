/*
 * Renders sample sheets of the match view's artwork and writes them as PNG files into one
 * directory. Figures and spectators are palette indices: a kit becomes a 256-entry 5-6-5 palette,
 * and the drawing helpers turn each index into a colour while clipping at the picture's edge.
 * Simple sheets are drawn straight onto a Leinwand, while the two pitch scenes are composed in
 * Bild565 and converted when a section is cut out. Those scenes paint back to front, so the order
 * of the drawing calls decides what covers what. Crowd and players come from fixed tables and a
 * fixed seed, which keeps sheets of two runs comparable.
 */
#include "datakit/stadion_vorschau.h"

#include "datakit/leinwand.h"
#include "datakit/spielfigur.h"
#include "datakit/stadion.h"
#include "datakit/trikots.h"
#include "datakit/kunst.h"
#include "matchview/stadion_geometrie.h"
#include "gfx/farbe.h"
#include "match/animation_tabelle.h"
#include "matchview/sprite_farbgruppen.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace datakit {

namespace {

using Palette = std::array<uint16_t, 256>;

// A figure palette as the view builds it: the groups recoloured from the art palette.
Palette figurpalette(const uint8_t (&farben)[FARBGRUPPE_ANZAHL][3])
{
    // Each group is recoloured into a scratch palette and just its own entries are copied over, so
    // an index outside the groups stays 0, which is black when drawn. The index buffer limits a
    // group to 64 entries.
    const auto kunst = kunstpalette();
    Palette p{};
    for (int k = 0; k < FARBGRUPPE_ANZAHL; ++k) {
        const auto& l = SPRITE_FARBGRUPPEN[k];
        int idx[64];
        for (int i = 0; i < l.anzahl; ++i) idx[i] = l.eintraege[i];
        std::array<uint16_t, 256> ziel{};
        Farbe_Palette_Umfaerben(farben[k][0], farben[k][1], farben[k][2], kunst.data(), idx, l.referenz, l.anzahl, ziel.data());
        for (int i = 0; i < l.anzahl; ++i) p[l.eintraege[i]] = ziel[l.eintraege[i]];
    }
    // Set after the groups so that none of them can overwrite it. The colour 40, 60, 40 packs to
    // 5, 15, 5, which is 0x29E5.
    p[SPRITE_SCHATTEN_INDEX] = static_cast<uint16_t>((40 >> 3) << 11 | (60 >> 2) << 5 | (40 >> 3));
    return p;
}

// The art palette unchanged (the linesman's flag).
Palette kunstfarben()
{
    const auto k = kunstpalette();
    Palette p{};
    // The shifts expect components of 0 to 63: green fits its six bits as it is, red and blue drop
    // their lowest bit to fit five.
    for (int i = 0; i < 256; ++i)
        p[static_cast<size_t>(i)] = static_cast<uint16_t>((k[3 * i] >> 1) << 11 | k[3 * i + 1] << 5 | (k[3 * i + 2] >> 1));
    return p;
}

// Scales each channel so that its largest value gives 255; the division rounds down, so red 16
// becomes 16 * 255 / 31 = 131.
Farbe aus_565(uint16_t v)
{
    return rgb(((v >> 11) & 31) * 255 / 31, ((v >> 5) & 63) * 255 / 63, (v & 31) * 255 / 31);
}

// The point (x, y) is where the figure's anchor lands, not its corner. Transparency is decided by
// index 0 and not by colour, so an index whose palette entry is black is still drawn.
void figur_setzen(Leinwand& l, const Figurbild& b, const Palette& pal, int x, int y)
{
    for (int j = 0; j < b.h; ++j)
        for (int i = 0; i < b.w; ++i) {
            uint8_t v = b.px[static_cast<size_t>(j) * b.w + i];
            int px = x - b.ax + i, py = y - b.ay + j;
            if (v && px >= 0 && py >= 0 && px < l.breite() && py < l.hoehe()) l.at(px, py) = aus_565(pal[v]);
        }
}

// Repeats each pixel as a k x k block without smoothing, so single sprite pixels stay countable. k
// must be at least 1.
Leinwand vergroessern(const Leinwand& l, int k)
{
    Leinwand g(l.breite() * k, l.hoehe() * k);
    for (int y = 0; y < g.hoehe(); ++y)
        for (int x = 0; x < g.breite(); ++x) g.at(x, y) = l.at(x / k, y / k);
    return g;
}

// The name is given without its extension, and the directory must already exist.
void speichern(const std::string& dir, const char* name, const Leinwand& l)
{
    auto px = l.rgba8();
    png_schreiben((dir + "/" + name + ".png").c_str(), l.breite(), l.hoehe(), px.data());
}


// A 5-6-5 picture as the view composes it.
struct Bild565 {
    int w, h;
    std::vector<uint16_t> px;
    Bild565(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, 0) {}
    // Drops points outside the picture, which lets figur and bild draw across the edge without
    // tests of their own.
    void setzen(int x, int y, uint16_t v)
    {
        if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y) * w + x] = v;
    }
    // Does no range check, unlike setzen; sprite clips before calling it and leinwand limits the
    // right and bottom edges.
    uint16_t holen(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    // A sprite at a point (its anchor), opaque or blended at level/128.
    void sprite(const Sprite16& s, int x, int y, int stufe = 128)
    {
        for (int j = 0; j < s.h; ++j)
            for (int i = 0; i < s.w; ++i) {
                const uint16_t v = s.px[static_cast<size_t>(j) * s.w + i];
                const int tx = x - s.ax + i, ty = y - s.ay + j;
                if (!v || tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
                // Full strength copies the pixel and skips reading the background.
                if (stufe >= 128) {
                    setzen(tx, ty, v);
                    continue;
                }
                const uint16_t d = holen(tx, ty);
                // Moves the background channel towards the sprite by stufe/128. With 31 over 11 at
                // level 30 this is 11 + 20 * 30 / 128 = 15. The result stays between the two
                // inputs, so the mask never cuts it.
                auto kanal = [&](int sh, int m) {
                    const int a = (v >> sh) & m, b = (d >> sh) & m;
                    return (b + (a - b) * stufe / 128) & m;
                };
                setzen(tx, ty, static_cast<uint16_t>(kanal(11, 31) << 11 | kanal(5, 63) << 5 | kanal(0, 31)));
            }
    }
    void figur(const Figurbild& b, const Palette& pal, int x, int y)
    {
        for (int j = 0; j < b.h; ++j)
            for (int i = 0; i < b.w; ++i) {
                const uint8_t v = b.px[static_cast<size_t>(j) * b.w + i];
                if (v) setzen(x - b.ax + i, y - b.ay + j, pal[v]);
            }
    }
    // Places the picture by its top left corner, not by an anchor. A pixel that converts to 0
    // counts as transparent, so pure black leaves the background showing.
    void bild(const Leinwand& l, int x, int y)
    {
        const auto p = l.rgb565();
        for (int j = 0; j < l.hoehe(); ++j)
            for (int i = 0; i < l.breite(); ++i)
                if (p[static_cast<size_t>(j) * l.breite() + i]) setzen(x + i, y + j, p[static_cast<size_t>(j) * l.breite() + i]);
    }
    // Cuts out the area bw x bh at (x0, y0), taking every k-th pixel, so the result is 1/k as
    // large each way. Reads past the right or bottom edge repeat the last column or row; x0 and y0
    // must not be negative.
    Leinwand leinwand(int x0, int y0, int bw, int bh, int k = 1) const
    {
        Leinwand l(bw / k, bh / k);
        for (int y = 0; y < bh / k; ++y)
            for (int x = 0; x < bw / k; ++x) {
                const uint16_t v = holen(std::min(w - 1, x0 + x * k), std::min(h - 1, y0 + y * k));
                l.at(x, y) = rgb(((v >> 11) & 31) * 255 / 31, ((v >> 5) & 63) * 255 / 63, (v & 31) * 255 / 31);
            }
        return l;
    }
};

// The plain generator of the view's effects, here with a fixed seed.
struct Zufall {
    uint32_t z = 12345;
    int naechst()
    {
        // The state wraps at 32 bits by design. The result comes from the upper half and lies in 0
        // to 32767, so it is never negative and the remainder in von stays in range.
        z = z * 1103515245u + 12345u;
        return static_cast<int>((z >> 16) & 0x7FFF);
    }
    // Both ends are included, so von(0, 100) has 101 outcomes; b must not be less than a.
    int von(int a, int b) { return a + naechst() % (b - a + 1); }
};

// One colour triple per group, in the order of SPRITE_FARBGRUPPEN; figurpalette pairs them by
// index.
constexpr uint8_t HEIM[FARBGRUPPE_ANZAHL][3] = {{70, 45, 25}, {250, 250, 250}, {200, 28, 30}, {245, 245, 245},
                                               {226, 170, 126}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
constexpr uint8_t GAST[FARBGRUPPE_ANZAHL][3] = {{230, 200, 120}, {20, 40, 120}, {40, 90, 200}, {20, 40, 120},
                                               {150, 100, 70}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
constexpr uint8_t SCHIRI[FARBGRUPPE_ANZAHL][3] = {{137, 122, 75}, {1, 1, 1}, {0, 125, 125}, {0, 192, 192},
                                                 {233, 177, 102}, {0, 0, 0}, {240, 240, 240}, {240, 240, 240}};
constexpr uint8_t BALL[FARBGRUPPE_ANZAHL][3] = {{1, 1, 1}, {230, 230, 230}, {230, 230, 230}, {1, 1, 1},
                                               {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};

} // namespace

// Creates the directory if needed, but just its last path component, so the parent has to exist.
// An already existing directory is reused and files of the same name are replaced.
int stadion_vorschau(const std::string& dir)
{
    ::mkdir(dir.c_str(), 0755);
    // Built once and used by the sheets below; the rows in zeilen keep pointers to them.
    const Palette heim = figurpalette(HEIM), gast = figurpalette(GAST), schiri = figurpalette(SCHIRI),
                  ball = figurpalette(BALL), flagge = kunstfarben();
    // Figures: a row per animation, the 16 sectors across, on grass.
    struct Zeile {
        int animation, phase;
        const Palette* pal;
    };
    // Animation, phase and palette per row. The sheet's height follows from the number of rows,
    // but the first four also fill the enlarged sheet, so their order matters.
    const Zeile zeilen[] = {{0, 0, &heim},   {7, 5, &heim},    {8, 4, &gast},    {9, 3, &heim},   {35, 6, &gast},
                            {63, 10, &heim}, {64, 7, &gast},   {47, 14, &gast},  {172, 14, &heim}, {41, 8, &heim},
                            {67, 0, &heim},  {88, 5, &schiri}, {91, 12, &schiri}, {92, 9, &schiri}, {98, 0, &gast},
                            {11, 2, &ball},  {74, 9, &heim}};
    const int n = static_cast<int>(sizeof zeilen / sizeof zeilen[0]);
    Leinwand bogen(16 * 56 + 8, n * 64 + 8, rgb(48, 112, 56));
    for (int r = 0; r < n; ++r)
        for (int s = 0; s < 16; ++s) {
            const Zeile& z = zeilen[r];
            // A cell is 56 x 64 and the anchor sits 24 across and 52 down, leaving most of the
            // room above it for the body.
            const int x = 8 + s * 56 + 24, y = 8 + r * 64 + 52;
            figur_setzen(bogen, animation_bild(z.animation, s, z.phase), *z.pal, x, y);
            // An animation can name a second one for an object that goes with it; a negative link
            // means none. It is drawn over the figure with the same anchor, sector and phase so
            // the two stay together.
            const int link = ANIMATION_VORGABE[z.animation].link;
            if (link >= 0) {
                // The last branch makes a temporary palette, so the whole expression yields a
                // value; binding it to a const reference keeps it alive until the block ends.
                const Palette& lp = ANIMATION_VORGABE[link].link_objekt == LINK_FAHNE ? flagge : ANIMATION_VORGABE[link].link_objekt == LINK_BALL ? ball : figurpalette(BALL);
                figur_setzen(bogen, animation_bild(link, s, z.phase), lp, x, y);
            }
        }
    speichern(dir, "figuren_richtungen", vergroessern(bogen, 2));
    // The first rows large: every second sector, pixel by pixel.
    Leinwand gross(8 * 48 + 8, 4 * 60 + 8, rgb(48, 112, 56));
    // Doubling s covers the even sectors 0 to 14 in eight columns.
    for (int r = 0; r < 4; ++r)
        for (int s = 0; s < 8; ++s)
            figur_setzen(gross, animation_bild(zeilen[r].animation, 2 * s, zeilen[r].phase), *zeilen[r].pal, 8 + s * 48 + 20,
                         8 + r * 60 + 50);
    speichern(dir, "figuren_gross", vergroessern(gross, 4));
    // Every phase of a few animations, seen from sector 6.
    const int folgen[] = {7, 8, 35, 63, 47, 69, 74, 140, 41, 134};
    // The ten rows here and in the loop must match the length of folgen.
    Leinwand pb(32 * 40 + 8, 10 * 64 + 8, rgb(48, 112, 56));
    for (int r = 0; r < 10; ++r) {
        const int a = folgen[r];
        // Longer animations are cut at 32 phases because the sheet has just that many columns.
        for (int p = 0; p < Animation_Bilder(a) && p < 32; ++p) {
            const int x = 8 + p * 40 + 20, y = 8 + r * 64 + 52;
            figur_setzen(pb, animation_bild(a, 6, p), r % 2 ? gast : heim, x, y);
            const int link = ANIMATION_VORGABE[a].link;
            if (link >= 0) figur_setzen(pb, animation_bild(link, 6, p), ball, x, y);
        }
    }
    speichern(dir, "figuren_phasen", vergroessern(pb, 2));
    // Spectators: the 15 sets in sectors 6 and 10.
    Leinwand zb(15 * 30 + 8, 2 * 40 + 8, rgb(90, 90, 96));
    // One column per set, with sector 6 above sector 10, each at the middle of its phases. Home
    // and away colours alternate by column.
    for (int z = 0; z < 15; ++z)
        for (int k = 0; k < 2; ++k)
            figur_setzen(zb, zuschauer_bild(z, k ? 10 : 6, zuschauer_phasen(z) / 2), z % 2 ? gast : heim, 8 + z * 30 + 12,
                         8 + k * 40 + 34);
    speichern(dir, "zuschauer", vergroessern(zb, 4));

    // The pitch as a viewport shows it: style, markings, the stands of a stadium, the
    // extra sprite, the spectators seat by seat, boards, goals and a few players.
    for (int variante = 0; variante < 2; ++variante) {
        const int stil = variante ? 5 : 0;
        // Stand model per place 0 to 5. The same numbers later choose the seat table and the
        // spectator sets, so crowd and stands agree.
        const int modelle[6] = {variante ? 2 : 1, variante ? 2 : 1, variante ? 4 : 1, variante ? 4 : 3, variante ? 3 : 1, variante ? 2 : 1};
        Bild565 b(RASEN_BREITE, RASEN_HOEHE);
        // Replaces the whole pixel buffer, so the background must have exactly the size Bild565
        // was created with.
        b.px = rasen_hintergrund(stil)[0];
        // Markings and stands are picture-sized sprites, hence the position (0, 0).
        b.sprite(rasen_markierung(RASEN_UEBERLAGE[stil]), 0, 0);
        for (int k = 0; k < 6; ++k) {
            const Sprite16 t = tribuene(k, modelle[k]);
            if (t.w) b.sprite(t, 0, 0);
        }
        b.sprite(stadion_sprite(STADION_SPRITE_EXTRA), STADION_SPRITE_EXTRA_X, STADION_SPRITE_EXTRA_Y);
        // A new generator per variant restarts the sequence. Each draw shifts those that follow,
        // so one added or removed call changes the rest of the crowd.
        Zufall z;
        const Palette fremd[5] = {figurpalette(SCHIRI), figurpalette(GAST), figurpalette(HEIM), figurpalette(SCHIRI), figurpalette(GAST)};
        for (int q = 0; q < ZUSCHAUER_ZONEN; ++q) {
            // The path is zone, then stand place, then model; without a stand there are no seats
            // to fill.
            const int t = modelle[ZONE_TRIBUENE[q]];
            if (t < 1) continue;
            // Model 1 has its own seat table; the other models share the second one, whose
            // spectators are also moved by a fixed offset when drawn.
            const Zuschauer_Zone& zone = (t == 1 ? ZUSCHAUER_ZONEN_B : ZUSCHAUER_ZONEN_A)[q];
            for (int r = 0; r < zone.reihen; ++r) {
                int x = zone.start[r][0], y = zone.start[r][1];
                for (int j = 0; j < zone.plaetze[r]; ++j) {
                    // Values 0 to 89 of 101 fill the seat, about 89 percent.
                    if (z.von(0, 100) < 90) {
                        const int w = z.von(0, 100);
                        int satz;
                        // Each limit is the upper end of a share: for model 1, w = 45 passes the
                        // first test and gives set 4. Since w can reach 100, the final 0 is a real
                        // outcome, once in 101 draws.
                        if (t == 1) satz = w < 30 ? 3 : w < 70 ? 4 : w < 80 ? 10 : w < 90 ? 11 : w < 100 ? 12 : 0;
                        else satz = w < 30 ? 14 : w < 50 ? 1 : w < 60 ? 2 : w < 70 ? 5 : w < 80 ? 6 : w < 85 ? 7 : w < 90 ? 8 : w < 100 ? 9 : 0;
                        const bool gast_zone = q >= 2 && q <= 5;
                        // Zones 2 to 5 lean to the visitors: draws 0 to 29 give the away palette
                        // and 30 to 100 one of the five mixed ones. Elsewhere 0 to 69 give the
                        // home palette.
                        const Palette& pal = z.von(0, 100) >= (gast_zone ? 30 : 70) ? fremd[z.von(0, 4)] : (gast_zone ? gast : heim);
                        const int dx = t == 1 ? 0 : ZUSCHAUER_A_VERSATZ_X, dy = t == 1 ? 0 : ZUSCHAUER_A_VERSATZ_Y;
                        b.figur(zuschauer_bild(satz, zone.sektor, variante && satz <= 6 ? zuschauer_phasen(satz) / 2 : 0), pal, x + dx, y + dy);
                    }
                    // The step is taken for empty seats too, so gaps don't move the neighbours.
                    // Every fourth step is the other one: seat 4 lies three times schritt_a plus
                    // once schritt_b from the start.
                    const int* st = j % 4 == 3 ? zone.schritt_b : zone.schritt_a;
                    x += st[0];
                    y += st[1];
                }
            }
        }
        // Steps of 5 share no factor with 16, so sixteen boards in a row show sixteen different
        // advertisements: 0, 5, 10, 15, 4 and so on. The second variant starts one further.
        for (int i = 0; i < BANDEN; ++i) {
            const Bande& bd = BANDEN_TABELLE[i];
            b.bild(bande(bd.art, (i * 5 + variante) % 16), bd.x, bd.y);
        }
        // Goals: the far goal's parts before the figures, the near goal's after them.
        auto tor = [&](const Torteil* tab, int satz_erster, const int* ordnung) {
            // The order array sets which part covers which, and satz_erster is the entry of the
            // goal's first sprite. Parts marked glas are blended at 30/128, so what was painted
            // before shows through.
            for (int k = 0; k < 6; ++k) {
                const Torteil& t = tab[ordnung[k]];
                b.sprite(stadion_sprite(satz_erster + t.sprite), t.x, t.y, t.glas ? 30 : 128);
            }
        };
        const int hinten_ordnung[6] = {5, 1, 3, 4, 2, 0}, vorne_ordnung[6] = {0, 2, 1, 3, 4, 5};
        tor(TOR_HINTEN, 0, hinten_ordnung);
        // A few players near the far goal and in the middle.
        const int spieler[][5] = {{700, 260, 37, 6, 0}, {900, 240, 8, 12, 1}, {1000, 300, 35, 11, 0}, {1200, 330, 0, 3, 1},
                                  {1800, 470, 9, 2, 0}, {1700, 520, 88, 8, 2}, {1500, 420, 7, 5, 1}, {2000, 560, 64, 14, 0}};
        // The five numbers are x, y, animation, sector and kit, where 0 is home, 1 away and 2 the
        // referee.
        for (const auto& sp : spieler) {
            const Palette& pal = sp[4] == 2 ? schiri : sp[4] ? gast : heim;
            b.figur(animation_bild(sp[2], sp[3], 3), pal, sp[0], sp[1]);
        }
        // Painted before the ball and six pixels lower, so the ball covers it where they overlap.
        b.sprite(stadion_sprite(144), 1090, 318);
        b.figur(animation_bild(11, 4, 2), ball, 1090, 312);
        // This sprite and the next share their position with two players of the table, at (900,
        // 240) and (1200, 330); move them together.
        b.sprite(stadion_sprite(30 + 7), 900, 240 - 25);
        b.sprite(stadion_sprite(130 + 2), 1200, 330);
        // Comes last so that the near goal covers the players and the ball.
        tor(TOR_VORNE, 6, vorne_ordnung);
        const std::string name = std::string("rasen_") + (variante ? "winter" : "sommer");
        speichern(dir, (name + "_ganz").c_str(), b.leinwand(0, 0, RASEN_BREITE, RASEN_HOEHE, 2));
        speichern(dir, (name + "_links").c_str(), b.leinwand(300, 0, 800, 564));
        speichern(dir, (name + "_mitte").c_str(), b.leinwand(1500, 100, 800, 564));
    }
    // The score banners with their digit strips, the bar with its buttons, all boards.
    Leinwand oben(800, 140, rgb(40, 40, 40));
    oben.einsetzen(stadion_banner(true), 0, 0);
    oben.einsetzen(stadion_banner(false), 0, 50);
    oben.einsetzen(stadion_banner(false), 400, 50);
    const Leinwand ziff_gross = ziffernstreifen(true), klein = ziffernstreifen(false);
    // Copies without clipping or transparency, so the source cell and the target area must lie
    // fully inside their pictures.
    auto zelle = [&](Leinwand& ziel, const Leinwand& q, int sx, int sy, int w, int h, int x, int y) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) ziel.at(x + i, y + j) = q.at(sx + i, sy + j);
    };
    // A digit strip is read as two columns, 30 wide here and 22 in the small one. The row number
    // times the row height finds the cell, and 2 more skips its top lines.
    zelle(oben, ziff_gross, 0, 3 * ZIFFERN_GROSS_ZEILE + 2, 30, 20, 255, 8);
    zelle(oben, ziff_gross, 30, 12 * ZIFFERN_GROSS_ZEILE + 2, 30, 20, 285, 8);
    zelle(oben, klein, 0, 1 * ZIFFERN_KLEIN_ZEILE + 2, 22, 16, 154, 52);
    zelle(oben, klein, 22, 0 * ZIFFERN_KLEIN_ZEILE + 2, 22, 16, 176, 52);
    Leinwand leiste = stadion_leiste();
    // Button 1 is shown switched on and the others off, so both states appear.
    for (int i = 0; i < 10; ++i) leiste.einsetzen(stadion_leisten_knopf(i, i == 1), LEISTE_KNOEPFE_X[i], 1);
    oben.einsetzen(leiste, 0, 100);
    speichern(dir, "banner_leiste", vergroessern(oben, 2));
    Leinwand bb(8 * 130 + 10, 4 * 56 + 10, rgb(48, 112, 56));
    // Kind 0 fills the upper two rows of eight, kind 1 the lower two. Advertisement 9 lands in
    // column 1, at y = 62 for kind 0 and y = 174 for kind 1.
    for (int i = 0; i < 16; ++i) {
        bb.einsetzen(bande(0, i), 6 + (i % 8) * 130, 6 + (i / 8) * 56);
        bb.einsetzen(bande(1, i), 6 + (i % 8) * 130, 6 + (2 + i / 8) * 56);
    }
    speichern(dir, "banden", vergroessern(bb, 2));
    Leinwand zs(ziff_gross.breite() + klein.breite() + 30, ziff_gross.hoehe(), rgb(40, 40, 40));
    zs.einsetzen(ziff_gross, 0, 0);
    zs.einsetzen(klein, ziff_gross.breite() + 30, 0);
    speichern(dir, "ziffern", zs);
    // Shirts: the 13 pictures of a few designs in a row each.
    Leinwand tb(13 * 96 + 4, 8 * 100 + 4, rgb(52, 64, 56));
    const int designs[8] = {0, 8, 21, 26, 33, 44, 63, 79};
    for (int r = 0; r < 8; ++r)
        for (int o = 0; o < 13; ++o) tb.einsetzen(trikot_bild(designs[r], o), 4 + o * 96, 4 + r * 100);
    speichern(dir, "trikots", tb);
    // The pre-match presentation: its background, both line-ups as shirts with shadows
    // and back numbers on the perspective pitch, the plaque.
    Leinwand pr = praesentation_bild(0, "/usr/share/fonts/truetype/dejavu");
    auto mit_alpha_setzen = [&](const Leinwand& bild, const Leinwand& alpha, int x, int y, float stufe, bool schwarz) {
        for (int j = 0; j < bild.hoehe(); ++j)
            for (int i = 0; i < bild.breite(); ++i) {
                // Coverage is read from the green channel, so masks have to be grey pictures or
                // carry it there. With schwarz set the picture's own colours are ignored and a
                // black silhouette remains.
                const float a = alpha.at(i, j).g * stufe;
                if (a <= 0 || x + i < 0 || y + j < 0 || x + i >= pr.breite() || y + j >= pr.hoehe()) continue;
                Farbe& d = pr.at(x + i, y + j);
                const Farbe q = schwarz ? rgb(0, 0, 0) : bild.at(i, j);
                d = {d.r + (q.r - d.r) * a, d.g + (q.g - d.g) * a, d.b + (q.b - d.b) * a, 1};
            }
    };
    struct Platz {
        int spalte, reihe, nummer;
    };
    const Platz aufstellung[11] = {{0, 3, 1}, {1, 0, 2}, {2, 2, 4}, {2, 4, 5}, {1, 6, 3}, {4, 1, 7}, {3, 3, 6}, {4, 5, 8}, {5, 3, 10}, {7, 2, 9}, {7, 4, 11}};
    std::vector<std::pair<int, std::pair<int, int>>> alle; // column, (row, number + team)
    for (const auto& p : aufstellung) alle.push_back({p.spalte, {p.reihe, p.nummer}});
    // The second team is mirrored: its goalkeeper goes to column 11 and the others to 10 minus
    // their column, so 7 becomes 3. Adding 100 to the number marks the team and is taken off again
    // before the number is drawn.
    for (const auto& p : aufstellung) alle.push_back({p.spalte == 0 ? 11 : 10 - p.spalte, {p.reihe, 100 + p.nummer}});
    // Higher columns are painted first, so shirts in lower columns cover them. The stable sort
    // keeps the first team ahead of the second within a column.
    std::stable_sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [spalte, rn] : alle) {
        // This gast is a flag and hides the palette of the same name inside the loop.
        const bool gast = rn.second >= 100, torwart = spalte == 0 || spalte == 11 ? rn.first == 3 : false;
        int x, y;
        praesentation_zelle(spalte, rn.first, x, y);
        int o, schatten, streifen, dx, dy;
        // The column chooses a matching set: shirt picture, shadow, number strip and the number's
        // offset on the shirt. The first team's number 9 in column 7 gets shirt 4, shadow 13,
        // strip 6 and offset (12, 15).
        if (torwart || spalte <= 2) { o = 6; schatten = 15; streifen = 8; dx = 14; dy = 21; }
        else if (spalte >= 3 && spalte <= 5) { o = 5; schatten = 14; streifen = 7; dx = 11; dy = 18; }
        else if (spalte >= 6 && spalte <= 8) { o = 4; schatten = 13; streifen = 6; dx = 12; dy = 15; }
        else if (spalte <= 10) { o = 3; schatten = 12; streifen = 4; dx = 10; dy = 13; }
        else { o = gast ? 1 : 2; schatten = gast ? 10 : 11; streifen = 4; dx = 8; dy = 10; }
        if (torwart && spalte == 0) { o = 6; }
        const int design = gast ? (torwart ? 40 : 22) : (torwart ? 47 : 33);
        const Leinwand s = praesentation_bild(schatten, "/usr/share/fonts/truetype/dejavu");
        // The shadow picture serves as its own mask and is painted black, shifted by (3, 4),
        // before the shirt that partly covers it.
        mit_alpha_setzen(s, s, x + 3, y + 4, 1.0f, true);
        // Shirt picture o + 6 is the mask belonging to picture o, so the two indices must move
        // together.
        mit_alpha_setzen(trikot_bild(design, o), trikot_bild(design, o + 6), x, y, 1.0f, false);
        const Leinwand st = praesentation_bild(streifen, "/usr/share/fonts/truetype/dejavu");
        // The strip holds 50 number cells of equal height, one above the other.
        const int n = rn.second % 100, zh = st.hoehe() / 50;
        Leinwand zelle(st.breite(), zh);
        // Cells count from the bottom, so number 1 is the last one. In a strip 1000 high with
        // cells of 20, number 7 starts at 1000 - 140 = 860. Only 1 to 50 stay inside the strip.
        for (int j = 0; j < zh; ++j)
            for (int i = 0; i < st.breite(); ++i) zelle.at(i, j) = st.at(i, st.hoehe() - n * zh + j);
        Leinwand za(zelle.breite(), zh, rgb(0, 0, 0));
        // Copies the cell's alpha into grey because mit_alpha_setzen takes its mask from a colour
        // channel.
        for (int j = 0; j < zh; ++j)
            for (int i = 0; i < zelle.breite(); ++i) za.at(i, j) = {zelle.at(i, j).a, zelle.at(i, j).a, zelle.at(i, j).a, 1};
        // At 70/128, about 55 percent, the shirt's pattern still shows through the number.
        mit_alpha_setzen(zelle, za, x + dx, y + dy, 70.0f / 128, false);
    }
    // Picture 3 is the mask for picture 2; drawn after the shirts, it lies on top of them.
    mit_alpha_setzen(praesentation_bild(2, ""), praesentation_bild(3, ""), 344, 464, 1.0f, false);
    speichern(dir, "praesentation", pr);
    return 0;
}

} // namespace datakit
