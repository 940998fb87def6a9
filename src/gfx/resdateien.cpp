/*
 * Opens the fixed set of resource files, naming them from the registry or from built-in defaults,
 * and loads pictures out of them as rastports. The open handles sit in one shared table, so
 * Resdateien_Oeffnen has to succeed before Resdateien_Bild_Laden can find an entry. Separately,
 * numbered .jpg and .tga files are counted, listed and loaded from four picture folders, without
 * that table. The scaling functions at the end write from one rastport into another that the
 * caller has already made.
 */
#include "gfx/resdateien.h"

#include "gfx/blit.h"
#include "gfx/blitkern.h"
#include "gfx/jpeg.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "gfx/tga.h"
#include "platform/msg.h"
#include "platform/w32_registry.h"
#include "platform/w32_win.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// A handle of -1 marks a file that is not open; geoeffnet turns 1 only after the whole set has
// been opened.
Resdateien_Tabelle_Struct Resdateien_Tabelle = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0};

// The position in this list is the file number: it selects the handle, the registry key (res_0 to
// res_21) and the datei argument of Resdateien_Bild_Laden. Reordering the names would pair
// existing registry values with the wrong files.
const char* const Resdateien_Standardnamen[RESDATEIEN_ANZAHL] = {
    "menue_res.res",   "global_res.res",      "vosk_res.res",         "quille_res.res",    "lumo_res.res",
    "brann_res.res",   "pavo_res.res",        "rilve_res.res",        "wappen.res",        "mausres.res",
    "fontres.res",     "grafikres.res",       "stadion_gfx.res",      "rasen_hg.res",      "rasen_hg_sprite.res",
    "rasen_tribuenen.res", "stadion_bitmaps.res", "stadion_sprites.res", "spieler_gesicht.res", "stadion_menue.res",
    "stadion_sound.res", "menue_sound.res",
};

namespace {

// A registry value names a file inside the resource folder, never a path elsewhere.
bool einfacher_name(const char* name)
{
    // "." and ".." contain no separator, so they need their own test.
    if (!*name || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    return !std::strchr(name, '/') && !std::strchr(name, '\\');
}

// Returns null for an unknown art; callers treat that and an empty folder name alike.
const char* bilder_verzeichnis(int art)
{
    switch (art) {
    case 0: return W32_Dir_Tabelle[W32_DIR_MANAGERBILDER];
    case 1: return W32_Dir_Tabelle[W32_DIR_SPIELERBILDER];
    case 2: return W32_Dir_Tabelle[W32_DIR_WAPPENBILDER];
    case 3: return W32_Dir_Tabelle[W32_DIR_CONFIG];
    default: return nullptr;
    }
}

// Must hold before ebenen or ebenen_zurueck runs, as they check nothing themselves. The product is
// taken in 64 bits so that large sizes cannot wrap below raw_size.
bool ebenen_tiefe(const Rastport* rp)
{
    return rp && rp->bitmap && rp->bitmap->pixels && (rp->bitmap->depth == 15 || rp->bitmap->depth == 16) &&
           rp->bitmap->raw_size >= static_cast<uint64_t>(rp->width) * rp->height * 2;
}

// 8-bit R, G and B planes of a 15/16-bit rastport, one after the other.
std::vector<uint8_t> ebenen(const Rastport* rp)
{
    const int n = rp->width * rp->height;
    std::vector<uint8_t> v(static_cast<size_t>(n) * 3);
    const uint16_t* p = static_cast<const uint16_t*>(rp->bitmap->pixels);
    if (rp->bitmap->depth == 16)
        Blit_Ebenen_Aus_565(p, v.data(), v.data() + n, v.data() + 2 * n, n);
    else
        Blit_Ebenen_Aus_555(p, v.data(), v.data() + n, v.data() + 2 * n, n);
    return v;
}

// Expects the layout ebenen produces: colour c of pixel i is at v[c * n + i].
void ebenen_zurueck(Rastport* rp, std::vector<uint8_t>& v)
{
    const int n = rp->width * rp->height;
    uint16_t* p = static_cast<uint16_t*>(rp->bitmap->pixels);
    if (rp->bitmap->depth == 16)
        Blit_Ebenen_Zu_565(p, v.data(), v.data() + n, v.data() + 2 * n, n);
    else
        Blit_Ebenen_Zu_555(p, v.data(), v.data() + n, v.data() + 2 * n, n);
}

// Box filter: a target pixel becomes the mean of the source cell it covers. If a check fails, the
// target's picture is left as it was.
void verkleinern(Rastport* source, Rastport* target, bool hintergrund)
{
    // A packed picture (every larger one from the resource files) has its pixels only
    // once unpacked.
    if (!Rastport_Bitmap_Entpacken(source) || !Rastport_Bitmap_Entpacken(target)) return;
    if (!ebenen_tiefe(source) || !ebenen_tiefe(target)) return;
    const int sw = source->width, sh = source->height, tw = target->width, th = target->height;
    // Shrinking or equal size only. With tw <= sw the step below is at least 128, so a cell spans
    // at least one source pixel.
    if (tw <= 0 || th <= 0 || tw > sw || th > sh || tw >= 1024 || th >= 768) return;
    std::vector<uint8_t> s = ebenen(source), t = ebenen(target);
    std::vector<int> xs(tw + 1), ys(th + 1);
    // Cell borders in 1/128 pixel steps. For sw = 100 and tw = 30 the step is 12800 / 30 = 426, so
    // xs[1] = 3 and xs[30] = 99; rounding down keeps the last border within the source.
    for (int j = 0; j <= tw; ++j) xs[j] = (sw * 128 / tw) * j / 128;
    for (int i = 0; i <= th; ++i) ys[i] = (sh * 128 / th) * i / 128;
    const size_t sn = static_cast<size_t>(sw) * sh, tn = static_cast<size_t>(tw) * th;
    for (int i = 0; i < th; ++i)
        for (int j = 0; j < tw; ++j) {
            const size_t ti = static_cast<size_t>(i) * tw + j;
            unsigned sum[3] = {0, 0, 0};
            unsigned anzahl = 0;
            bool sichtbar = false;
            for (int y = ys[i]; y < ys[i + 1]; ++y)
                for (int x = xs[j]; x < xs[j + 1]; ++x) {
                    const size_t si = static_cast<size_t>(y) * sw + x;
                    const bool schwarz = !s[si] && !s[sn + si] && !s[2 * sn + si];
                    // With hintergrund, a black source pixel counts as the target's old pixel at
                    // this place. A cell holding red 200 and one black pixel over an old red of
                    // 100 gives (200 + 100) / 2 = 150. Without it, black is averaged in as 0.
                    for (int c = 0; c < 3; ++c)
                        sum[c] += hintergrund && schwarz ? t[c * tn + ti] : s[c * sn + si];
                    sichtbar |= !schwarz;
                    ++anzahl;
                }
            // A wholly black cell stays 0 instead of taking the background's colour. The old
            // target value is overwritten only here, after the cell has been summed.
            for (int c = 0; c < 3; ++c)
                t[c * tn + ti] = hintergrund && !sichtbar ? 0 : static_cast<uint8_t>(anzahl ? sum[c] / anzahl : 0);
        }
    ebenen_zurueck(target, t);
}

} // namespace

int Resdateien_Oeffnen()
{
    if (Resdateien_Tabelle.geoeffnet) return 1;
    Resf_Init();
    const char* verzeichnis = W32_Dir_Tabelle[W32_DIR_RESFILE];
    W32_Registry_Nachtraege nachtraege;
    const W32_Registry_Leser registry;
    for (int n = 0; n < RESDATEIEN_ANZAHL; ++n) {
        char wert[100] = {};
        char schluessel[16];
        std::snprintf(schluessel, sizeof schluessel, "res_%d", n);
        registry.lesen(schluessel, wert, sizeof wert);
        // A missing or empty value falls back to the default name, which is also handed to
        // nachtraege.
        if (!wert[0]) {
            std::snprintf(wert, sizeof wert, "%s", Resdateien_Standardnamen[n]);
            nachtraege.schreiben(schluessel, wert);
        }
        // A refused name takes the same path as a file that fails to open.
        const int slot = einfacher_name(wert) ? Resf_Oeffnen(W32_Path_Join(verzeichnis, wert), 0) : -1;
        if (slot < 0) {
            W32_Win_Error_Box("Fehler: %s/%s", verzeichnis, wert);
            // Closes the files opened before the failing one, so no partly opened set remains.
            Resdateien_Schliessen();
            return 0;
        }
        Resdateien_Tabelle.handle[n] = slot;
    }
    Resdateien_Tabelle.geoeffnet = 1;
    return 1;
}

// Skips negative handles, so it also works after an opening that stopped halfway.
void Resdateien_Schliessen()
{
    for (int& h : Resdateien_Tabelle.handle)
        if (h >= 0) h = Resf_Schliessen(h);
    Resdateien_Tabelle.geoeffnet = 0;
}

Rastport* Resdateien_Bild_Laden(int datei, int eintrag)
{
    if (datei < 0 || datei >= RESDATEIEN_ANZAHL) return nullptr;
    const int slot = Resdateien_Tabelle.handle[datei];
    int typ = -1;
    // Resf_Laden's result is cast to Rastport, so the entry's type has to be checked first.
    if (Resf_Eintrag_Suchen(slot, eintrag, &typ) < 0 || typ != RESF_TYP_RASTPORT) return nullptr;
    return static_cast<Rastport*>(Resf_Laden(slot, eintrag, W32_Win_Display.depth, nullptr));
}

Rastport* Bilder_Laden(int nummer, int art)
{
    const char* verzeichnis = bilder_verzeichnis(art);
    if (!verzeichnis || !verzeichnis[0]) return nullptr;
    const int depth = W32_Win_Display.depth;
    int d = 0, w = 0, h = 0;
    char name[32];
    std::snprintf(name, sizeof name, "%d.jpg", nummer);
    const char* pfad = W32_Path_Join(verzeichnis, name);
    // The size is read first because the rastport must exist before decoding into it. A .jpg takes
    // precedence over a .tga of the same number.
    bool jpeg = Jpeg_Datei_Groesse(pfad, &d, &w, &h) == 1;
    if (!jpeg) {
        std::snprintf(name, sizeof name, "%d.tga", nummer);
        pfad = W32_Path_Join(verzeichnis, name);
        if (!Tga_Datei_Groesse(pfad, &d, &w, &h)) return nullptr;
    }
    Rastport* rp = Rastport_Erzeugen(w, h, depth, 0, 0);
    if (!rp || !rp->bitmap) return Rastport_Befreien(rp);
    const int ok = jpeg ? Jpeg_Datei_Laden(pfad, rp->bitmap->pixels, rp->bitmap->raw_size, depth)
                        : Tga_Datei_Laden(pfad, rp->bitmap->pixels, rp->bitmap->raw_size, depth, nullptr);
    if (!ok) return Rastport_Befreien(rp);
    return rp;
}

// A number present as both .jpg and .tga counts twice.
int Bilder_Anzahl(int art)
{
    const char* verzeichnis = bilder_verzeichnis(art);
    if (!verzeichnis || !verzeichnis[0]) return 0;
    return W32_Dir_Count_Files(verzeichnis, "*.jpg") + W32_Dir_Count_Files(verzeichnis, "*.tga");
}

int Bilder_Nummern_Lesen(int maximum, int* nummern, int art)
{
    const char* verzeichnis = bilder_verzeichnis(art);
    if (!verzeichnis || !verzeichnis[0] || !nummern || maximum <= 0) return 0;
    const int anzahl = Bilder_Anzahl(art);
    if (anzahl <= 0) return 0;
    // The listings are bounded by the slots counted, so a file added in between
    // cannot write past them.
    std::vector<char[256]> namen(static_cast<size_t>(anzahl));
    const int jpg = W32_Dir_List_Files(verzeichnis, "*.jpg", anzahl, namen.data());
    const int tga = W32_Dir_List_Files(verzeichnis, "*.tga", anzahl - jpg, namen.data() + jpg);
    int gelesen = 0;
    for (int i = 0; i < jpg + tga && gelesen < maximum; ++i) {
        // Only the first five characters of a name count, and the sixth byte stays 0 as
        // terminator. atoi stops at the dot, so "7.jpg" gives 7 and "12345.jpg" gives 12345.
        char kurz[6] = {};
        std::memcpy(kurz, namen[static_cast<size_t>(i)], 5);
        nummern[gelesen++] = std::atoi(kurz);
    }
    return gelesen;
}

// Nearest-pixel scaling, up or down, into the top left width x height of the target; the rest of
// it is untouched. At depth 8 the palette indices are copied as they are.
void Bilder_Strecken(Rastport* source, Rastport* target, int width, int height)
{
    if (width <= 0 || height <= 0 || width > 1024 || height > 768) return;
    if (!source || !target || !source->bitmap || !target->bitmap) return;
    const int depth = source->bitmap->depth;
    if (target->bitmap->depth != depth || (depth != 8 && depth != 15 && depth != 16)) return;
    if (width > target->width || height > target->height) return;
    if (!Rastport_Bitmap_Entpacken(source) || !Rastport_Bitmap_Entpacken(target)) return;
    if (!source->bitmap->pixels || !target->bitmap->pixels) return;
    const int sw = source->width, sh = source->height;
    const int bpp = Bitmap_Pixelbytes(depth);
    const uint8_t* s = static_cast<const uint8_t*>(source->bitmap->pixels);
    uint8_t* t = static_cast<uint8_t*>(target->bitmap->pixels);
    // Source step in 1/128 pixels: sw = 100 to width = 200 gives 64, so column 3 reads source
    // column 64 * 3 / 128 = 1.
    const int fx = sw * 128 / width, fy = sh * 128 / height;
    int letzte = -1;
    for (int i = 0; i < height; ++i) {
        const int sy = fy * i / 128;
        uint8_t* zeile = t + static_cast<size_t>(i) * target->width * bpp;
        // When enlarging, successive rows often share a source row; the finished row above is then
        // copied. letzte starts at -1 so that row 0, which has none above it, is always built.
        if (sy == letzte) {
            std::memcpy(zeile, zeile - static_cast<size_t>(target->width) * bpp, static_cast<size_t>(width) * bpp);
            continue;
        }
        letzte = sy;
        const uint8_t* q = s + static_cast<size_t>(sy) * sw * bpp;
        for (int j = 0; j < width; ++j) std::memcpy(zeile + j * bpp, q + (fx * j / 128) * bpp, bpp);
    }
}

// Works at depths 15 and 16 only; other depths leave the target's picture unchanged.
void Bilder_Verkleinern(Rastport* source, Rastport* target) { verkleinern(source, target, false); }

void Bilder_Verkleinern_Ueber_Hintergrund(Rastport* source, Rastport* target) { verkleinern(source, target, true); }
