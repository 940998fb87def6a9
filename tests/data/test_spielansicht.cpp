// The match view's art in the built work directory: every frame set holds 16 x phases
// frames as the engine's animation table says, each a palette sprite that the game's
// sprite check takes and its decoder draws, in the colour groups the view recolours;
// the art palette shades every group; the pitch pictures, markings, stands and goals
// lie where the view's tables put things; a club's crest wears the colour of its home shirt.
#include "data/manifest.h"

#include "club/trikot.h"
#include "gfx/farbe.h"
#include "gfx/resdateien.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "gfx/sprite.h"
#include "match/animation_tabelle.h"
#include "matchview/sprite_farbgruppen.h"
#include "matchview/stadion_geometrie.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <set>

namespace fs = std::filesystem;

namespace {

uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// The entries of a resource file read straight from its bytes: type and data.
struct Resf_Datei {
    std::vector<uint8_t> bytes;
    std::vector<std::pair<int, std::pair<size_t, size_t>>> eintraege; // type, (offset, size)

    explicit Resf_Datei(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary | std::ios::ate);
        bytes.resize(static_cast<size_t>(std::max<std::streamoff>(0, f.tellg())));
        f.seekg(0);
        f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (bytes.size() < 12) return;
        const uint32_t n = le32(&bytes[4]), dir = le32(&bytes[8]);
        if (dir + 8ull * n > bytes.size()) return;
        for (uint32_t i = 0; i < n; ++i) {
            const uint8_t* e = &bytes[dir + 8 * i];
            const int typ = static_cast<int16_t>(e[0] | e[1] << 8);
            const uint32_t off = le32(e + 4);
            const uint32_t ende = i + 1 < n ? le32(e + 12) : dir;
            eintraege.push_back({typ, {off, ende - off}});
        }
    }
};

struct Framesatz {
    uint32_t s = 0, f = 0, n = 0;
    std::vector<uint32_t> offsets;
    const uint8_t* block = nullptr;
};

// "" when the entry is a well-formed frame set; fills `fs`.
std::string framesatz_lesen(const Resf_Datei& d, int e, Framesatz& fs)
{
    if (e >= static_cast<int>(d.eintraege.size())) return "fehlt";
    const auto& [typ, lage] = d.eintraege[static_cast<size_t>(e)];
    if (typ != RESF_TYP_FRAMES) return "Typ " + std::to_string(typ);
    const uint8_t* p = d.bytes.data() + lage.first;
    if (lage.second < 12) return "zu kurz";
    fs.s = le32(p);
    fs.f = le32(p + 4);
    fs.n = le32(p + 8);
    if (fs.n != 16 * fs.f || fs.f == 0) return "N " + std::to_string(fs.n) + " bei F " + std::to_string(fs.f);
    if (12 + 4ull * fs.n + fs.s > lage.second) return "Block groesser als der Eintrag";
    for (uint32_t i = 0; i < fs.n; ++i) fs.offsets.push_back(le32(p + 12 + 4 * i));
    fs.block = p + 12 + 4 * fs.n;
    return "";
}

std::array<bool, 256> erlaubte_indizes()
{
    std::array<bool, 256> ok{};
    const auto von = Sprite_Farbgruppe_Von_Index();
    for (int i = 0; i < 256; ++i) ok[static_cast<size_t>(i)] = von[static_cast<size_t>(i)] >= 0;
    ok[SPRITE_SCHATTEN_INDEX] = true;
    return ok;
}

// Checks and decodes one frame with the game's own sprite check and decoder; the
// palette maps index i to i + 1, so the indices come back.
struct Bild8 {
    int w = 0, h = 0, xo = 0, yo = 0;
    std::vector<uint16_t> px;
};
std::string bild_lesen(const Framesatz& fs, uint32_t k, Bild8& b)
{
    const uint32_t off = fs.offsets[k];
    if (off + sizeof(RLE_Kopf) > fs.s) return "Versatz ausserhalb";
    const uint8_t* rec = fs.block + off;
    if (!RLE_Block_Pruefen(rec, fs.s - off, 8)) return "Sprite-Block beschaedigt";
    RLE_Kopf kopf;
    std::memcpy(&kopf, rec, sizeof kopf);
    b.w = kopf.width;
    b.h = kopf.height;
    b.xo = kopf.x_offset;
    b.yo = kopf.y_offset;
    b.px.assign(static_cast<size_t>(b.w) * b.h, 0);
    static const std::array<uint16_t, 256> kennung = [] {
        std::array<uint16_t, 256> a{};
        for (int i = 0; i < 256; ++i) a[static_cast<size_t>(i)] = static_cast<uint16_t>(i + 1);
        return a;
    }();
    if (b.w && b.h) Blit_RLE8(RLE_Block_Daten(rec), 0, b.w, b.h, b.px.data(), 0, 0, b.w, kennung.data());
    return "";
}

int animation_von_eintrag(int e)
{
    for (int n = 0; n < ANIMATION_ANZAHL; ++n)
        if (Animation_Framesatz_Eintrag(n) == e) return n;
    return -1;
}

const fs::path RES = arbeitsverzeichnis() / "resfile";

} // namespace

TEST(Spielansicht, EveryAnimationHasItsFrameSetInSixteenDirections)
{
    const Resf_Datei d(RES / "stadion_gfx.res");
    ASSERT_EQ(d.eintraege.size(), static_cast<size_t>(ANIMATION_FRAMESATZ_EINTRAEGE + 1));
    const auto erlaubt = erlaubte_indizes();
    std::set<int> zuschauer(std::begin(ZUSCHAUER_SATZ_EINTRAG), std::end(ZUSCHAUER_SATZ_EINTRAG));
    int saetze = 0, bilder = 0;
    for (int e = 0; e < ANIMATION_FRAMESATZ_EINTRAEGE; ++e) {
        SCOPED_TRACE("Eintrag " + std::to_string(e));
        const int n = animation_von_eintrag(e);
        const bool soll = zuschauer.count(e) || Animation_Hat_Framesatz(n);
        if (!soll) {
            EXPECT_EQ(d.eintraege[static_cast<size_t>(e)].first, 0) << "ohne Sprites, aber nicht leer";
            continue;
        }
        Framesatz fs;
        ASSERT_EQ(framesatz_lesen(d, e, fs), "");
        if (n >= 0) {
            EXPECT_EQ(fs.f, static_cast<uint32_t>(Animation_Bilder(n))) << "Animation " << n;
        }
        ++saetze;
        // A figure (not a linked ball, card or flag) shows itself in every frame.
        const bool figur = n >= 0 && n != ANIM_BALL && ANIMATION_VORGABE[n].link_objekt == 0;
        std::set<uint32_t> gesehen; // frames alike share their bytes
        for (uint32_t k = 0; k < fs.n; ++k) {
            if (!gesehen.insert(fs.offsets[k]).second) continue;
            Bild8 b;
            ASSERT_EQ(bild_lesen(fs, k, b), "") << "Bild " << k;
            ++bilder;
            if (figur) {
                EXPECT_GT(b.w * b.h, 40) << "Bild " << k;
            }
            // The box lies round the object's point: a figure reaches at most a keeper's far dive.
            // The editor's pictures fill their frame from its corner instead.
            EXPECT_LE(b.w, 160);
            EXPECT_LE(b.h, 160);
            if (n == ANIM_EDITOR_TORWART || n == ANIM_EDITOR_SPIELER) {
                EXPECT_GE(b.xo, 0) << "Bild " << k;
                EXPECT_LE(b.xo + b.w, 60) << "Bild " << k;
                EXPECT_GE(b.yo, 0) << "Bild " << k;
                EXPECT_LE(b.yo + b.h, 100) << "Bild " << k;
            } else if (b.w && b.h) {
                EXPECT_GE(b.xo, -130) << "Bild " << k;
                EXPECT_LE(b.xo + b.w, 130) << "Bild " << k;
                EXPECT_GE(b.yo, -120) << "Bild " << k;
                EXPECT_LE(b.yo + b.h, 40) << "Bild " << k;
            }
            int fremd = 0;
            for (uint16_t v : b.px)
                if (v && !erlaubt[v - 1u]) ++fremd;
            ASSERT_EQ(fremd, 0) << "Bild " << k << " malt mit Indizes ausserhalb der Farbgruppen";
        }
        // Figures with a facing look different from the side than from the front.
        if (figur && ANIMATION_VORGABE[n].richtungen == 16) {
            EXPECT_NE(fs.offsets[0], fs.offsets[4 * fs.f]) << "Animation " << n;
        }
    }
    int geladen = 0;
    for (int n = 0; n < ANIMATION_ANZAHL; ++n) geladen += Animation_Hat_Framesatz(n);
    EXPECT_EQ(saetze, geladen + ZUSCHAUER_SAETZE);
    EXPECT_GT(bilder, 20000);
}

TEST(Spielansicht, TheArtPaletteShadesEveryColourGroup)
{
    const Resf_Datei d(RES / "stadion_gfx.res");
    ASSERT_GT(d.eintraege.size(), static_cast<size_t>(ANIMATION_FRAMESATZ_EINTRAEGE));
    const auto& [typ, lage] = d.eintraege[ANIMATION_FRAMESATZ_EINTRAEGE];
    ASSERT_EQ(typ, RESF_TYP_BLOCK);
    ASSERT_EQ(lage.second, 4u + 768u);
    const uint8_t* pal = d.bytes.data() + lage.first + 4;
    ASSERT_EQ(le32(pal - 4), 768u);
    for (int i = 0; i < 768; ++i) ASSERT_LE(pal[i], 63) << i;
    const auto von = Sprite_Farbgruppe_Von_Index();
    for (int g = 0; g < FARBGRUPPE_ANZAHL; ++g) {
        SCOPED_TRACE("Gruppe " + std::to_string(g));
        const auto& l = SPRITE_FARBGRUPPEN[g];
        auto y = [&](int idx) {
            int yy = 0;
            Farbe_RGB_Zu_YIQ(pal[3 * idx] * 4, pal[3 * idx + 1] * 4, pal[3 * idx + 2] * 4, &yy, nullptr, nullptr);
            return yy;
        };
        int lo = 1 << 30, hi = -(1 << 30);
        for (int i = 0; i < l.anzahl; ++i)
            if (von[l.eintraege[i]] == g) {
                lo = std::min(lo, y(l.eintraege[i]));
                hi = std::max(hi, y(l.eintraege[i]));
            }
        // The reference lies inside the ramp: the recoloured group has shadows and lights.
        const int ref = y(l.eintraege[l.referenz]);
        EXPECT_LT(lo, ref);
        EXPECT_LT(ref, hi);
        EXPECT_GT(hi - lo, 2500);
    }
}

TEST(Spielansicht, TheViewsRecolouringDressesAFigureInItsClubsShirt)
{
    const Resf_Datei d(RES / "stadion_gfx.res");
    const uint8_t* pal = d.bytes.data() + d.eintraege[ANIMATION_FRAMESATZ_EINTRAEGE].second.first + 4;
    Framesatz fs;
    ASSERT_EQ(framesatz_lesen(d, Animation_Framesatz_Eintrag(ANIM_STEHEN), fs), "");
    // Palettes as the view makes them: shirt colour 1 red or blue, everything else grey.
    for (int farbe = 0; farbe < 2; ++farbe) {
        std::array<uint16_t, 256> p{};
        for (int g = 0; g < FARBGRUPPE_ANZAHL; ++g) {
            const auto& l = SPRITE_FARBGRUPPEN[g];
            int idx[64];
            for (int i = 0; i < l.anzahl; ++i) idx[i] = l.eintraege[i];
            int r = 128, gg = 128, b = 128;
            if (g == FARBGRUPPE_HEMD_1) {
                r = farbe ? 20 : 220;
                gg = 30;
                b = farbe ? 220 : 20;
            }
            std::array<uint16_t, 256> t{};
            Farbe_Palette_Umfaerben(r, gg, b, pal, idx, l.referenz, l.anzahl, t.data());
            for (int i = 0; i < l.anzahl; ++i) p[l.eintraege[i]] = t[l.eintraege[i]];
        }
        for (int sektor : {0, 4, 8, 12}) {
            Bild8 b;
            ASSERT_EQ(bild_lesen(fs, static_cast<uint32_t>(sektor) * fs.f, b), "");
            int hemd = 0, sichtbar = 0;
            for (uint16_t v : b.px) {
                if (!v) continue;
                ++sichtbar;
                int r = 0, g = 0, bl = 0;
                Farbe_Pixel_Zu_RGB(p[v - 1u], 16, &r, &g, &bl);
                if ((farbe ? bl : r) > 2 * std::max(g, farbe ? r : bl) && (farbe ? bl : r) > 60) ++hemd;
            }
            // The shirt is the largest single colour of a standing player.
            EXPECT_GT(hemd * 5, sichtbar) << "Sektor " << sektor << ": " << hemd << " von " << sichtbar;
        }
    }
}

namespace {

// A picture-sized or small 16-bit sprite of a resource file decoded into its box.
struct Sprite_Bild {
    int w = 0, h = 0, xo = 0, yo = 0;
    std::vector<uint16_t> px;
};
bool sprite_lesen(int slot, int e, Sprite_Bild& s)
{
    Rastport* rp = static_cast<Rastport*>(Resf_Laden(slot, e, 16, nullptr));
    if (!rp || !rp->rle) {
        Rastport_Befreien(rp);
        return false;
    }
    RLE_Kopf k;
    std::memcpy(&k, rp->rle, sizeof k);
    s.w = k.width;
    s.h = k.height;
    s.xo = k.x_offset;
    s.yo = k.y_offset;
    s.px.assign(static_cast<size_t>(s.w) * s.h, 0);
    Blit_RLE16(RLE_Block_Daten(rp->rle), 0, s.w, s.h, s.px.data(), 0, 0, s.w);
    Rastport_Befreien(rp);
    return true;
}

// Full-scale picture point of a pitch point (cm), as the view projects it.
void projektion(float x, float y, float z, int& px, int& py)
{
    const float X = x / 100, Y = 68.06f - y / 100, Z = z / 100;
    const float e = X * 520 / 108, d = Y * 329 / 68.06f;
    px = static_cast<int>(std::lround((e + d) * 4)) + 102;
    py = static_cast<int>(std::lround(e - d - (Z * 329 / 68.06f) * 4)) + 422;
}

struct Offen {
    int slot;
    explicit Offen(const char* name) : slot(Resf_Oeffnen((RES / name).c_str(), 0)) {}
    ~Offen() { Resf_Schliessen(slot); }
};

} // namespace

TEST(Spielansicht, PitchPicturesAndMarkingsMeetTheProjection)
{
    Offen hg("rasen_hg.res"), linien("rasen_hg_sprite.res");
    ASSERT_GE(hg.slot, 0);
    ASSERT_GE(linien.slot, 0);
    int mx, my;
    projektion(5400, 3403, 0, mx, my);
    ASSERT_EQ(mx, 1800);
    ASSERT_EQ(my, 518);
    for (int stil = 0; stil < RASEN_STILE; ++stil)
        for (int halb = 0; halb < 2; ++halb) {
            SCOPED_TRACE("Stil " + std::to_string(stil) + (halb ? " halb" : ""));
            Rastport* rp = static_cast<Rastport*>(Resf_Laden(hg.slot, 2 * stil + halb, 16, nullptr));
            ASSERT_NE(rp, nullptr);
            EXPECT_EQ(rp->width, RASEN_BREITE >> halb);
            EXPECT_EQ(rp->height, RASEN_HOEHE >> halb);
            ASSERT_TRUE(Rastport_Bitmap_Entpacken(rp));
            // Grass a little off the centre spot: green in summer, white under snow.
            const uint16_t p = static_cast<uint16_t*>(rp->bitmap->pixels)[((my + 40) >> halb) * rp->width + ((mx + 200) >> halb)];
            int r, g, b;
            Farbe_Pixel_Zu_RGB(p, 16, &r, &g, &b);
            if (stil == 5) {
                EXPECT_GT(r + g + b, 600);
            } else {
                EXPECT_GT(g, r + 10);
                EXPECT_GT(g, b + 10);
            }
            Rastport_Befreien(rp);
        }
    // The halfway line runs through the centre spot and the touchlines' middles, at both scales.
    for (int e = 0; e < 6; ++e) {
        SCOPED_TRACE("Linien " + std::to_string(e));
        Sprite_Bild s;
        ASSERT_TRUE(sprite_lesen(linien.slot, e, s));
        const int k = e & 1;
        EXPECT_EQ(s.w, RASEN_BREITE >> k);
        EXPECT_EQ(s.h, RASEN_HOEHE >> k);
        for (float y : {0.0f, 3403.0f, 6806.0f}) {
            int px, py;
            projektion(5400, y, 0, px, py);
            EXPECT_NE(s.px[static_cast<size_t>(py >> k) * s.w + (px >> k)], 0) << "y " << y;
        }
        // And no line in the middle of a half.
        projektion(2700, 2000, 0, mx, my);
        EXPECT_EQ(s.px[static_cast<size_t>(my >> k) * s.w + (mx >> k)], 0);
    }
}

TEST(Spielansicht, StandsCarryEverySeatTheSpectatorsTake)
{
    Offen t("rasen_tribuenen.res");
    ASSERT_GE(t.slot, 0);
    for (int modell = 1; modell < TRIBUENEN_MODELLE; ++modell) {
        const Zuschauer_Zone* zonen = modell == 1 ? ZUSCHAUER_ZONEN_B : ZUSCHAUER_ZONEN_A;
        for (int platz = 0; platz < TRIBUENEN_PLAETZE; ++platz) {
            SCOPED_TRACE("Modell " + std::to_string(modell) + " Platz " + std::to_string(platz));
            Sprite_Bild s;
            ASSERT_TRUE(sprite_lesen(t.slot, Tribuene_Eintrag(platz, modell), s));
            ASSERT_EQ(s.w, RASEN_BREITE);
            ASSERT_EQ(s.h, RASEN_HOEHE);
            int sitze = 0, getragen = 0, gemalt = 0;
            for (uint16_t v : s.px) gemalt += v != 0;
            EXPECT_GT(gemalt, 2000);
            for (int q = 0; q < ZUSCHAUER_ZONEN; ++q) {
                if (ZONE_TRIBUENE[q] != platz) continue;
                const Zuschauer_Zone& z = zonen[q];
                for (int r = 0; r < z.reihen; ++r) {
                    int x = z.start[r][0], y = z.start[r][1];
                    for (int j = 0; j < z.plaetze[r]; ++j) {
                        if (x >= 0 && y >= 0 && x < s.w && y < s.h) {
                            ++sitze;
                            getragen += s.px[static_cast<size_t>(y) * s.w + x] != 0;
                        }
                        const int* st = j % 4 == 3 ? z.schritt_b : z.schritt_a;
                        x += st[0];
                        y += st[1];
                    }
                }
            }
            EXPECT_EQ(getragen, sitze);
        }
    }
}

TEST(Spielansicht, GoalPartsStandOnTheGoalLines)
{
    Offen s("stadion_sprites.res");
    ASSERT_GE(s.slot, 0);
    // Each goal's frame, drawn at its table position, covers both posts half-way up.
    const struct {
        const Torteil* tabelle;
        int erster;
        float x;
    } tore[2] = {{TOR_HINTEN, 0, 0}, {TOR_VORNE, 6, 10800}};
    for (const auto& t : tore) {
        Sprite_Bild b;
        ASSERT_TRUE(sprite_lesen(s.slot, t.erster + t.tabelle[0].sprite, b));
        const int links = t.tabelle[0].x + b.xo, oben = t.tabelle[0].y + b.yo;
        for (float y : {3037.0f, 3769.0f}) {
            int px, py;
            projektion(t.x, y, 122, px, py);
            bool getroffen = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = px + dx - links, sy = py + dy - oben;
                    if (sx >= 0 && sy >= 0 && sx < b.w && sy < b.h && b.px[static_cast<size_t>(sy) * b.w + sx]) getroffen = true;
                }
            EXPECT_TRUE(getroffen) << "Tor bei x " << t.x << ", Pfosten y " << y;
        }
    }
}

TEST(Spielansicht, ScoreStripsHoldEveryCountToForty)
{
    Offen m("stadion_menue.res");
    ASSERT_GE(m.slot, 0);
    for (int klein = 0; klein < 2; ++klein) {
        Rastport* rp = static_cast<Rastport*>(Resf_Laden(m.slot, 23 + klein, 16, nullptr));
        ASSERT_NE(rp, nullptr);
        ASSERT_TRUE(Rastport_Bitmap_Entpacken(rp));
        const int zeile = klein ? ZIFFERN_KLEIN_ZEILE : ZIFFERN_GROSS_ZEILE;
        const int spalte = klein ? ZIFFERN_KLEIN_SPALTE : ZIFFERN_GROSS_SPALTE;
        const int hoch = klein ? 16 : 20;
        ASSERT_GE(rp->height, (ZIFFERN_ZEILEN - 1) * zeile + 2 + hoch);
        ASSERT_EQ(rp->width, 2 * spalte);
        const uint16_t* px = static_cast<uint16_t*>(rp->bitmap->pixels);
        std::set<std::vector<uint16_t>> verschieden;
        for (int n = 0; n < ZIFFERN_ZEILEN; ++n)
            for (int s = 0; s < 2; ++s) {
                // The cell the banner copies: (s x column, n x row + 2), column x height.
                std::vector<uint16_t> zelle;
                int hell = 0;
                for (int y = 0; y < hoch; ++y)
                    for (int x = 0; x < spalte; ++x) {
                        const uint16_t v = px[(n * zeile + 2 + y) * rp->width + s * spalte + x];
                        zelle.push_back(v);
                        int r, g, b;
                        Farbe_Pixel_Zu_RGB(v, 16, &r, &g, &b);
                        hell += r + g > 300;
                    }
                EXPECT_GT(hell, 10) << n;
                if (s == 0) verschieden.insert(zelle);
            }
        EXPECT_EQ(verschieden.size(), static_cast<size_t>(ZIFFERN_ZEILEN));
        Rastport_Befreien(rp);
    }
}

namespace {

std::vector<int16_t> wav_werte(const uint8_t* d, size_t n)
{
    std::vector<int16_t> s;
    for (size_t i = 44; i + 1 < n; i += 2) s.push_back(static_cast<int16_t>(d[i] | d[i + 1] << 8));
    return s;
}

double mittlerer_schritt(const std::vector<int16_t>& s)
{
    double summe = 0;
    for (size_t i = 1; i < s.size(); ++i) summe += std::abs(s[i] - s[i - 1]);
    return summe / static_cast<double>(s.size() - 1);
}

} // namespace

TEST(Spielansicht, StadiumSoundsAreHeardAndTheCrowdLoopsWithoutASeam)
{
    Offen f("stadion_sound.res");
    ASSERT_GE(f.slot, 0);
    for (int e = 0; e < 35; ++e) {
        SCOPED_TRACE("Klang " + std::to_string(e));
        uint32_t n = 0;
        auto* d = static_cast<uint8_t*>(Resf_Laden(f.slot, e, 16, &n));
        ASSERT_NE(d, nullptr);
        const auto s = wav_werte(d, n);
        W32_Memory_H_Free(d);
        ASSERT_GT(s.size(), 1000u);
        int spitze = 0;
        for (int16_t v : s) spitze = std::max(spitze, std::abs(static_cast<int>(v)));
        EXPECT_GT(spitze, 3000);
        EXPECT_LT(spitze, 32000);
        // The crowd's murmurs and chants (17..22) loop: the seam is a step like the others.
        if (e >= 17 && e <= 22) {
            EXPECT_GT(s.size(), 22050u * 3);
            EXPECT_LE(std::abs(s.front() - s.back()), 4 * mittlerer_schritt(s));
        } else {
            EXPECT_LT(std::abs(static_cast<int>(s.back())), 200);
        }
    }
}

TEST(Spielansicht, EveryShirtDesignHasItsPicturesAndTheirAlpha)
{
    Offen f("rilve_res.res");
    ASSERT_GE(f.slot, 0);
    const int alter = Resdateien_Tabelle.handle[TRIKOT_RESDATEI];
    Resdateien_Tabelle.handle[TRIKOT_RESDATEI] = f.slot;
    // Sizes by offset: the large shirt, the shirts seen from behind and from the front, four
    // smaller ones; 7..12 are the companions of 1..6.
    const int groessen[7][2] = {{90, 96}, {56, 60}, {56, 60}, {31, 34}, {37, 39}, {39, 45}, {47, 52}};
    for (int d = 0; d < TRIKOT_ANZAHL; ++d) {
        SCOPED_TRACE("Design " + std::to_string(d));
        for (int o = 0; o < TRIKOT_BILDER_PRO_DESIGN; ++o) {
            Rastport* rp = Trikot_Get_RP_Bitmap(d, o);
            ASSERT_NE(rp, nullptr) << o;
            const int* g = groessen[o >= 7 ? o - 6 : o];
            EXPECT_EQ(rp->width, g[0]) << o;
            EXPECT_EQ(rp->height, g[1]) << o;
            Rastport_Befreien(rp);
        }
        // Drawn as the presentation draws it (alpha from the companion): the middle of the
        // shirt wears the design's first colour, the corner stays the ground's.
        Rastport* ziel = Rastport_Erzeugen(70, 70, 16, 0, 0);
        ASSERT_TRUE(ziel && ziel->bitmap);
        auto* px = static_cast<uint16_t*>(ziel->bitmap->pixels);
        for (int i = 0; i < 70 * 70; ++i) px[i] = 0x39E7;
        ASSERT_TRUE(Trikot_Blt_Trikot(ziel, d, 4, 4, 2, 0));
        const Trikot_Struktur* t = Trikot_Get_TrikotStructure(d);
        int r, gr, b;
        Farbe_Pixel_Zu_RGB(px[(4 + 38) * 70 + 4 + 16], 16, &r, &gr, &b);
        const int R = t->farbe_1 & 0xFF, G = (t->farbe_1 >> 8) & 0xFF, B = (t->farbe_1 >> 16) & 0xFF;
        EXPECT_LT(std::abs(r - R) + std::abs(gr - G) + std::abs(b - B), 150) << r << " " << gr << " " << b;
        EXPECT_EQ(px[0], 0x39E7);
        Rastport_Befreien(ziel);
    }
    Resdateien_Tabelle.handle[TRIKOT_RESDATEI] = alter;
}

TEST(Spielansicht, BackNumberStripsHoldEveryNumberFromZeroToFortyNine)
{
    Offen f("rilve_res.res");
    ASSERT_GE(f.slot, 0);
    // Strip entry and cell height; number n sits at y = height - (n + 1) x cell height.
    const int streifen[5][2] = {{4, 11}, {6, 12}, {7, 15}, {8, 17}, {9, 19}};
    for (const auto& st : streifen) {
        SCOPED_TRACE("Streifen " + std::to_string(st[0]));
        Rastport* rp = static_cast<Rastport*>(Resf_Laden(f.slot, st[0], 16, nullptr));
        ASSERT_NE(rp, nullptr);
        ASSERT_TRUE(Rastport_Bitmap_Entpacken(rp));
        ASSERT_EQ(rp->height, 50 * st[1]);
        const uint16_t* px = static_cast<uint16_t*>(rp->bitmap->pixels);
        std::set<std::vector<uint16_t>> zellen;
        for (int n = 0; n < 50; ++n) {
            const int y0 = rp->height - (n + 1) * st[1];
            std::vector<uint16_t> z(px + static_cast<size_t>(y0) * rp->width, px + static_cast<size_t>(y0 + st[1]) * rp->width);
            EXPECT_GT(std::count_if(z.begin(), z.end(), [](uint16_t v) { return v != 0; }), 6) << n;
            zellen.insert(z);
        }
        EXPECT_EQ(zellen.size(), 50u);
        Rastport_Befreien(rp);
    }
}

// A club's crest stands for it in the office's head, the announcements and the
// presentation: it carries the body colour of the shirt the club wears at home, so that
// the club seen there is the club seen playing. Every club of the clubs file we ship.
TEST(Spielansicht, EveryClubsCrestWearsItsHomeShirtsColour)
{
    std::ifstream in(TESSAROL_SOURCE_DIR "/data/config/1_team.cfg", std::ios::binary);
    std::vector<std::array<int, 2>> vereine;  // crest, home shirt design
    std::array<int, 2> v{-1, -1};
    for (std::string zeile; std::getline(in, zeile);) {
        std::istringstream z(zeile);
        std::string k;
        z >> k;
        if (k == "NEUES_TEAM") v = {-1, -1};
        else if (k == "GRAFIK_NR") z >> v[0];
        else if (k == "TRIKOT_ART" && (z >> v[1]) && v[0] >= 0) vereine.push_back(v);
    }
    ASSERT_GT(vereine.size(), 200u);
    Offen f("wappen.res");
    ASSERT_GE(f.slot, 0);
    int falsch = 0;
    for (const auto& [wappen, design] : vereine) {
        Rastport* rp = static_cast<Rastport*>(Resf_Laden(f.slot, wappen, 16, nullptr));
        ASSERT_TRUE(rp && Rastport_Bitmap_Entpacken(rp)) << wappen;
        const Trikot_Struktur* t = Trikot_Get_TrikotStructure(design);
        ASSERT_NE(t, nullptr) << design;
        const int R = t->farbe_1 & 0xFF, G = (t->farbe_1 >> 8) & 0xFF, B = (t->farbe_1 >> 16) & 0xFF;
        const auto* px = static_cast<const uint16_t*>(rp->bitmap->pixels);
        int sichtbar = 0, trikotfarbe = 0;
        for (int i = 0; i < rp->width * rp->height; ++i) {
            if (px[i] == 0) continue;
            ++sichtbar;
            int r, g, b;
            Farbe_Pixel_Zu_RGB(px[i], 16, &r, &g, &b);
            trikotfarbe += std::abs(r - R) + std::abs(g - G) + std::abs(b - B) < 90;
        }
        // A quarter of the crest at least is the shirt's colour (shaded at most a little).
        if (trikotfarbe * 4 < sichtbar) {
            ++falsch;
            ADD_FAILURE() << "crest " << wappen << ", design " << design << ": " << trikotfarbe << " of " << sichtbar;
        }
        Rastport_Befreien(rp);
    }
    EXPECT_EQ(falsch, 0);
}
