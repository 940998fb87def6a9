#include "gfx/wappen.h"
#include "gfx/wappen_test.h"

#include "club/club.h"
#include "gfx/bildcache.h"
#include "gfx/blit.h"
#include "gfx/filter.h"
#include "gfx/font.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "season/season.h"

#include <cstdint>
#include <cstring>

namespace {

struct Zaehler {
    int hits = 0;
    int misses = 0;
};
Zaehler wappen_zaehler, pokal_zaehler;

// competition (0 for crests), team, box, position, shadow (given flag and its four
// values), target (two halves).
constexpr int KEY_LAENGE = 13;

void key_bauen(int* key, int kopf, int team, int bw, int bh, int x, int y, const Schatten_Parameter* s,
               const Rastport* target)
{
    const uintptr_t t = reinterpret_cast<uintptr_t>(target);
    const int werte[KEY_LAENGE] = {kopf, team, bw, bh, x, y, s ? 1 : 0, s ? s->x_offset : 0, s ? s->y_offset : 0,
                                   s ? s->size : 0, s ? s->strength : 0, static_cast<int>(t & 0xFFFFFFFFu),
                                   static_cast<int>(static_cast<uint64_t>(t) >> 32)};
    std::memcpy(key, werte, sizeof werte);
}

// Draws the picture at (x, y) with the shadow or the colour key, then keeps a copy of
// the drawn area of the target in the cache. Frees the picture.
int zeichnen_und_merken(Rastport* bild, Rastport* target, int x, int y, int bw, int bh,
                        const Schatten_Parameter* schatten, const int* key, uint32_t art)
{
    int w = bw, h = bh;
    if (schatten) {
        uint8_t kern[81];
        const int k = Rastport_Schatten_Kern(schatten->size, schatten->strength, kern);
        Rastport_Schatten_Zeichnen(bild, 0, 0, bild->width, bild->height, target, x, y, schatten);
        w += k + schatten->x_offset + 1;
        h += k + schatten->y_offset + 1;
    } else {
        Blit_Draw(bild, 0, 0, -1, -1, target, x, y, Blit_Preset[1]);
    }
    Rastport_Befreien(bild);
    if (w <= 0 || h <= 0 || !target->bitmap) return 1;
    Rastport* kopie = Rastport_Erzeugen_Leer(w, h, target->bitmap->depth);
    if (!kopie) return 1;
    Blit_Draw(target, x, y, w, h, kopie, 0, 0, Blit_Preset[0]);
    if (!Bildcache_Einfuegen(kopie, key, KEY_LAENGE, art)) Rastport_Befreien(kopie);
    return 1;
}

// A picture larger than the box shrunk over the target's background into a box-sized
// scratch rastport; NULL when it cannot be made.
Rastport* verkleinert(Rastport* bild, Rastport* target, int x, int y, int bw, int bh)
{
    Rastport* scratch = Rastport_Erzeugen_Leer(bw, bh, target->bitmap->depth);
    if (!scratch) return nullptr;
    Blit_Draw(target, x, y, bw, bh, scratch, 0, 0, Blit_Preset[0]);
    Bilder_Verkleinern_Ueber_Hintergrund(bild, scratch);
    return scratch;
}

void statistik(Zaehler& z, const char* format, int* hits, int* misses)
{
    if (hits) *hits = z.hits;
    if (misses) *misses = z.misses;
    // The strip lies below the 600 rows of the screen: it shows only on a taller one.
    if (Screen_Rastport) {
        Blit_Fill(Screen_Rastport, 0, 630, 800, 20, 0, nullptr);
        if (FONT* font = Util_Get_Font(1))
            Font_Markup_Ausgabe(Screen_Rastport, font, -1, Msg_Format(format, 0xFFFF, z.hits, z.misses), 0, 630);
    }
    z = Zaehler{};
}

// The crest of the club: its own picture when `eigenes`, else crest `nummer` of the
// crests file. `kopf` keeps apart in the cache what is drawn by another rule.
int wappen(int kopf, int team, int nummer, bool eigenes, Rastport* target, int x, int y, int box_w, int box_h,
           const Schatten_Parameter* schatten)
{
    if (box_w <= 0) box_w = WAPPEN_BOX;
    if (box_h <= 0) box_h = WAPPEN_BOX;
    if (!target || !target->bitmap) return 0;
    int key[KEY_LAENGE];
    key_bauen(key, kopf, team, box_w, box_h, x, y, schatten, target);
    if (Rastport* rp = Bildcache_Suchen(key, KEY_LAENGE, BILDCACHE_WAPPEN)) {
        ++wappen_zaehler.hits;
        Blit_Draw(rp, 0, 0, -1, -1, target, x, y, Blit_Preset[0]);
        return 0;
    }
    ++wappen_zaehler.misses;
    Rastport* bild = eigenes ? Bilder_Laden(team, 2) : nullptr;
    if (!bild) bild = Resdateien_Bild_Laden(RESDATEI_WAPPEN, nummer > WAPPEN_MAX_NUMMER ? WAPPEN_MAX_NUMMER : nummer);
    if (!bild) return 0;
    if (bild->width < box_w || bild->height < box_h) {
        Rastport_Befreien(bild);
        return 0;
    }
    if (bild->width > box_w || bild->height > box_h) {
        Rastport* klein = verkleinert(bild, target, x, y, box_w, box_h);
        Rastport_Befreien(bild);
        if (!klein) return 0;
        bild = klein;
    }
    return zeichnen_und_merken(bild, target, x, y, box_w, box_h, schatten, key, BILDCACHE_WAPPEN);
}

} // namespace

int Wappen_Zeichnen(int team, Rastport* target, int x, int y, int box_w, int box_h, const Schatten_Parameter* schatten)
{
    return wappen(0, team, Team_Wert(TEAM_WAPPEN, team, 0, READ),
                  (Team_Wert(TEAM_FLAGS, team, 0, READ) & TEAM_FLAG_WAPPEN) != 0, target, x, y, box_w, box_h, schatten);
}

int Wappen_Zeichnen_Nummer(int team, int nummer, Rastport* target, int x, int y, int box_w, int box_h,
                           const Schatten_Parameter* schatten)
{
    if (team < 0 || nummer < 0) return 0;
    return wappen(-1 - nummer, team, nummer, true, target, x, y, box_w, box_h, schatten);
}

int Pokal_Zeichnen(int wettbewerb, int team, Rastport* target, int x, int y, int box_w, int box_h,
                   const Schatten_Parameter* schatten)
{
    if (box_w <= 0) box_w = WAPPEN_BOX;
    if (box_h <= 0) box_h = WAPPEN_BOX;
    if (!target || !target->bitmap) return 0;
    if (wettbewerb == -1) wettbewerb = Team_Wert(TEAM_LIGA, team, 0, READ);
    if (wettbewerb == -1) return 0;
    if (box_w > WAPPEN_BOX || box_h > WAPPEN_BOX) return 0;
    int key[KEY_LAENGE];
    key_bauen(key, wettbewerb, team, box_w, box_h, x, y, schatten, target);
    if (Rastport* rp = Bildcache_Suchen(key, KEY_LAENGE, BILDCACHE_POKAL)) {
        ++pokal_zaehler.hits;
        Blit_Draw(rp, 0, 0, -1, -1, target, x, y, Blit_Preset[0]);
        return 0;
    }
    ++pokal_zaehler.misses;
    // A competition without a picture has no trophy (entry 134 is another picture).
    const int grafik = Wettbewerb_Get_Grafik_Nummer(wettbewerb, nullptr);
    if (grafik < 0) return 0;
    Rastport* bild = Resdateien_Bild_Laden(RESDATEI_VOSK, POKAL_ERSTER_EINTRAG + grafik);
    if (!bild) return 0;
    int w = box_w, h = box_h;
    if (box_w == WAPPEN_BOX && box_h == WAPPEN_BOX) {
        w = bild->width;
        h = bild->height;
    } else {
        Rastport* klein = verkleinert(bild, target, x, y, box_w, box_h);
        Rastport_Befreien(bild);
        if (!klein) return 0;
        bild = klein;
    }
    return zeichnen_und_merken(bild, target, x, y, w, h, schatten, key, BILDCACHE_POKAL);
}

void Wappen_Cache_Statistik(int* hits, int* misses)
{
    statistik(wappen_zaehler, "^c%05dVWappen Cache/New: %d / %d", hits, misses);
}

void Pokal_Cache_Statistik(int* hits, int* misses)
{
    statistik(pokal_zaehler, "^c%05dPokal-Cache/New: %d / %d", hits, misses);
}
