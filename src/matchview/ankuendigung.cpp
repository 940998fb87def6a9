// The presentation before a match: both clubs' large shirts, crests, names and
// formations, their starting elevens as shirts with back numbers on a pitch seen in
// perspective, and a list of name labels per club that swings in from the side of the
// screen. The picture is composed once; the labels move over a copy of it every frame.
// Everything random here comes from the view's plain generator: showing the
// presentation never changes the course of the game.
#include "matchview/ankuendigung.h"
#include "matchview/ankuendigung_raster.h"
#include "matchview/ankuendigung_test.h"

#include "club/aufstellung.h"
#include "club/autoaufstellung.h"
#include "club/club.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/trikot.h"
#include "gfx/blit.h"
#include "gfx/farbe.h"
#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr int RILVE = RESDATEI_TRIKOT;  // the presentation's pictures share the shirts' file
constexpr int BRANN = 5;                // the player-type pictures
constexpr int BILD_HINTERGRUND = 0, BILD_PLAKETTE = 2, BILD_PLAKETTE_ALPHA = 3;
constexpr int WEISS = 65535;
constexpr int STARTER_FILTER = 16;
constexpr int ZEILENABSTAND = 17;

// What a shirt looks like in a depth column: picture (after the design's first), shadow,
// back-number strip, the number's offset and its cell.
struct Groesse {
    int trikot, schatten, streifen, dx, dy, zw, zh;
};
Groesse groesse(int spalte, bool torwart, int seite)
{
    if (spalte == 0 && !torwart) return {seite == 0 ? 2 : 1, seite == 0 ? 11 : 10, 9, 18, 25, 20, 19};
    if (spalte <= 2) return {6, 15, 8, 14, 21, 19, 17};
    if (spalte <= 5) return {5, 14, 7, 11, 18, 17, 15};
    if (spalte <= 8) return {4, 13, 6, 12, 15, 13, 12};
    // The far goal-keeper wears the far half's smallest size like the men in front of him.
    return {3, 12, 4, 10, 13, 11, 11};
}

struct Zustand {
    Ankuendigung_Etikett liste[2][ANKUENDIGUNG_LISTE];
    int anzahl[2] = {0, 0};
    Rastport* kopie = nullptr;
};
Zustand z;

Ankuendigung_Trikot_Fn trikot_hook = nullptr;

Rastport* laden(int datei, int eintrag) { return Resdateien_Bild_Laden(datei, eintrag); }

void drucken(Rastport* ziel, int font, int x, int y, const char* format, ...) __attribute__((format(printf, 5, 6)));
void drucken(Rastport* ziel, int font, int x, int y, const char* format, ...)
{
    // Names come from the game's files: composed into a bounded line, printed as it stands.
    char zeile[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(zeile, sizeof zeile, format, args);
    va_end(args);
    Font_Printf(ziel, Util_Get_Font(font), "%s", x, y, zeile);
}

// The baseline that puts the tops of the font's letters at y.
int oben(int font, int y)
{
    const FONT* f = Util_Get_Font(font);
    return f ? y + f->ascent : y;
}

// The green of the companion picture (the finest channel in 565) as the picture's alpha.
bool alpha_aus_gruen(Rastport* bild, Rastport* maske)
{
    if (!bild || !maske || !bild->bitmap || !maske->bitmap) return false;
    if (!Rastport_Bitmap_Entpacken(bild) || !Rastport_Bitmap_Entpacken(maske)) return false;
    const int w = bild->width, h = bild->height;
    if (maske->width < w || maske->height < h || Bitmap_Pixelbytes(maske->bitmap->depth) != 2 || !maske->bitmap->pixels)
        return false;
    auto* alpha = static_cast<uint8_t*>(
        W32_Memory_H_Alloc_Fill(static_cast<size_t>(w) * static_cast<size_t>(h), &z, 0));
    if (!alpha) return false;
    const auto* px = static_cast<const uint16_t*>(maske->bitmap->pixels);
    const bool format_555 = maske->bitmap->depth == 15;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t p = px[static_cast<size_t>(y) * static_cast<size_t>(maske->width) + static_cast<size_t>(x)];
            const int g = format_555 ? ((p >> 5) & 0x1F) * 255 / 31 : ((p >> 5) & 0x3F) * 255 / 63;
            alpha[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = static_cast<uint8_t>(g);
        }
    if (bild->alpha) W32_Memory_H_Free(bild->alpha);
    bild->alpha = alpha;
    return true;
}

// A shirt's shadow: black, as dark as the shadow picture's green says.
void schatten_zeichnen(Rastport* ziel, int eintrag, int x, int y)
{
    Rastport* form = laden(RILVE, eintrag);
    if (!form) return;
    Rastport* schwarz = Rastport_Erzeugen(form->width, form->height, W32_Win_Display.depth, 0, 0);
    if (schwarz && alpha_aus_gruen(schwarz, form))
        Blit_Draw(schwarz, 0, 0, schwarz->width, schwarz->height, ziel, x, y, Blit_Preset[8]);
    if (schwarz) Rastport_Befreien(schwarz);
    Rastport_Befreien(form);
}

bool torwartplatz(int spieler)
{
    return Spieler_Wert(SP_RASTER_SPALTE, spieler, 0, READ) == 3 && Spieler_Wert(SP_RASTER_ZEILE, spieler, 0, READ) == 0;
}

// Where one club's shirts stand: the goal-keeper on his goal line (depth column 0 at
// home, 11 away), the field players in three lines by the depth of their grid rows, as
// the formation is counted: defence (rows 1-3, and any field player on row 0) in
// column 0 / 10, midfield (4-7) in 2 / 8, attack (8-10) in 4 / 6. Two lines apart, every
// back number shows above the shirts of the line in front. Within a line each man gets
// a cell of his own, in the order of his grid column and as near it as the others allow;
// the defence leaves the middle cell to the goal-keeper. A line holds at most as many as
// it has cells: the men nearest the next line move into it.
constexpr int LINIEN = 3;
constexpr int LINIE_SPALTE[2][LINIEN] = {{0, 2, 4}, {10, 8, 6}};
constexpr int ZELLEN = 7;

int linie_von(int zeile) { return zeile >= 8 ? 2 : zeile >= 4 ? 1 : 0; }

// The cells of a line in its order, skipping the goal-keeper's in the defence.
int zellen_der_linie(int linie, int* zellen)
{
    int n = 0;
    for (int r = 0; r < ZELLEN; ++r)
        if (linie != 0 || r != 3) zellen[n++] = r;
    return n;
}

// k men, ordered by their grid columns, into k of the n cells in the same order, the sum
// of their distances from their own columns smallest.
void zellen_verteilen(const int* wunsch, int k, const int* zellen, int n, int* aus)
{
    constexpr int UNENDLICH = 1 << 20;
    int kosten[ZELLEN + 1][ZELLEN + 1];
    for (int i = 0; i <= k; ++i)
        for (int j = 0; j <= n; ++j) {
            if (i == 0) kosten[i][j] = 0;
            else if (j < i) kosten[i][j] = UNENDLICH;
            else kosten[i][j] = std::min(kosten[i][j - 1], kosten[i - 1][j - 1] + std::abs(wunsch[i - 1] - zellen[j - 1]));
        }
    for (int i = k, j = n; i > 0; --j)
        if (kosten[i][j] != kosten[i][j - 1]) {
            aus[i - 1] = zellen[j - 1];
            --i;
        }
}

void tiefen_setzen(Ankuendigung_Etikett* liste, int n, int seite)
{
    Ankuendigung_Etikett* feld[11];
    int k = 0;
    for (int i = 0; i < n; ++i) {
        Ankuendigung_Etikett& e = liste[i];
        e.reihe = std::clamp(Spieler_Wert(SP_RASTER_SPALTE, e.spieler, 0, READ), 0, ZELLEN - 1);
        if (i >= 11) {
            e.tiefe = seite == 0 ? 0 : 11;
            continue;
        }
        if (torwartplatz(e.spieler)) {
            e.tiefe = seite == 0 ? 0 : 11;
            e.reihe = 3;
            continue;
        }
        feld[k++] = &e;
    }
    // From the own goal forwards, across from the left.
    auto zeile = [](const Ankuendigung_Etikett* e) { return Spieler_Wert(SP_RASTER_ZEILE, e->spieler, 0, READ); };
    std::stable_sort(feld, feld + k, [&](const Ankuendigung_Etikett* a, const Ankuendigung_Etikett* b) {
        return zeile(a) != zeile(b) ? zeile(a) < zeile(b) : a->reihe < b->reihe;
    });
    int anzahl[LINIEN] = {}, platz[LINIEN];
    for (int i = 0; i < k; ++i) ++anzahl[linie_von(zeile(feld[i]))];
    int zellen[LINIEN][ZELLEN];
    for (int l = 0; l < LINIEN; ++l) platz[l] = zellen_der_linie(l, zellen[l]);
    for (; anzahl[0] > platz[0]; --anzahl[0]) ++anzahl[1];
    for (; anzahl[2] > platz[2]; --anzahl[2]) ++anzahl[1];
    for (; anzahl[1] > platz[1]; --anzahl[1]) ++(anzahl[2] < platz[2] ? anzahl[2] : anzahl[0]);
    for (int l = 0, erster = 0; l < LINIEN; erster += anzahl[l++]) {
        Ankuendigung_Etikett* linie[ZELLEN];
        int wunsch[ZELLEN], zelle[ZELLEN];
        for (int i = 0; i < anzahl[l]; ++i) linie[i] = feld[erster + i];
        std::stable_sort(linie, linie + anzahl[l], [&](const Ankuendigung_Etikett* a, const Ankuendigung_Etikett* b) {
            return a->reihe < b->reihe;
        });
        for (int i = 0; i < anzahl[l]; ++i) wunsch[i] = linie[i]->reihe;
        zellen_verteilen(wunsch, anzahl[l], zellen[l], platz[l], zelle);
        for (int i = 0; i < anzahl[l]; ++i) {
            linie[i]->reihe = zelle[i];
            linie[i]->tiefe = LINIE_SPALTE[seite][l];
        }
    }
}

// White numbers vanish on a light shirt: whether the body colour is that light.
bool helles_trikot(int design)
{
    const Trikot_Struktur* t = Trikot_Get_TrikotStructure(design);
    if (!t) return false;
    const int r = t->farbe_1 & 0xFF, g = (t->farbe_1 >> 8) & 0xFF, b = (t->farbe_1 >> 16) & 0xFF;
    return 299 * r + 587 * g + 114 * b > 150 * 1000;
}

void etikett_zeichnen(Ankuendigung_Etikett& e)
{
    static constexpr int TYP_BILD[4] = {39, 37, 36, 38};
    static constexpr int TYP_FARBE[4] = {65535, 20051, 52743, 50055};
    const int typ = std::clamp(Spieler_Wert(SP_ART, e.spieler, 0, READ), 0, 3);
    e.typ_bild = TYP_BILD[typ];
    e.typ_farbe = TYP_FARBE[typ];
    e.bild = Rastport_Erzeugen(ANKUENDIGUNG_ETIKETT_BREITE, ANKUENDIGUNG_ETIKETT_HOEHE, W32_Win_Display.depth, 0, 0);
    if (!e.bild) return;
    Blit_Fill(e.bild, 0, 0, e.bild->width, e.bild->height, 0, Blit_Preset[0]);
    if (Rastport* t = laden(BRANN, e.typ_bild)) {
        Blit_Draw(t, 0, 0, t->width, t->height, e.bild, 0, 0, Blit_Preset[0]);
        Rastport_Befreien(t);
    }
    // The label is one line high: its texts are placed by the tops of their letters.
    const int y10 = oben(10, 1), y15 = oben(15, 4);
    drucken(e.bild, 10, 0, y10, "^c%05d^tl%04d%s", e.typ_farbe, 30, Spieler_Text(SPIELER_TEXT_TYP_KURZ + typ));
    // The name has the label up to its club's panel (the home panel ends at x 228, the
    // away one at the screen's edge); one that is longer ends in dots, not mid-letter.
    static constexpr int NAME_X = 65, PANEL_RECHTS[2] = {228, 800};
    const int rechts = std::min(ANKUENDIGUNG_ETIKETT_BREITE, PANEL_RECHTS[e.seite ? 1 : 0] - e.ziel_x);
    char kurz[64];
    Util_Text_Einpassen(e.name, kurz, sizeof kurz, 10, rechts - NAME_X - 4);
    drucken(e.bild, 10, 0, y10, "^c%05d^tl%04d%s", WEISS, NAME_X, kurz);
    if (e.nummer >= 10 && e.nummer <= 19)
        drucken(e.bild, 15, 0, y15, "^c%05d^fb0006^tz0010%d", WEISS, e.nummer);
    else
        drucken(e.bild, 15, 0, y15, "^c%05d^fb0006^tz0011%d", WEISS, e.nummer);
}

// One club's labels; how many.
int liste_bauen(int team, int feld_trikot, int torwart_trikot, int seite, int ziel_x, int erste_y, int modus)
{
    Ankuendigung_Etikett* liste = z.liste[seite];
    for (int i = 0; i < ANKUENDIGUNG_LISTE; ++i) {
        if (liste[i].bild) Rastport_Befreien(liste[i].bild);
        liste[i] = Ankuendigung_Etikett{};
    }
    z.anzahl[seite] = 0;
    if (!Sitzung_Fremder_Verein(team)) Check_Und_Set_Aa(team);
    int spieler[ANKUENDIGUNG_LISTE];
    const int n = std::clamp(Teamspieler_Ins_Array(team, spieler, ANKUENDIGUNG_LISTE, STARTER_FILTER), 0,
                             ANKUENDIGUNG_LISTE);
    // By type: goalkeeper, defenders, midfielders, forwards (a stable bubble sort).
    for (int a = 0; a + 1 < n; ++a)
        for (int b = 0; b + 1 < n - a; ++b)
            if (Spieler_Wert(SP_ART, spieler[b], 0, READ) > Spieler_Wert(SP_ART, spieler[b + 1], 0, READ))
                std::swap(spieler[b], spieler[b + 1]);
    for (int i = 0; i < n; ++i) {
        Ankuendigung_Etikett& e = liste[i];
        e.spieler = spieler[i];
        e.seite = seite;
        e.modus = modus;
        e.ziel_x = ziel_x;
        e.ziel_y = erste_y + ZEILENABSTAND * i;
        e.nummer = Spieler_Wert(SP_RUECKENNUMMER, e.spieler, 0, READ);
        const char* name = Spieler_String(SP_VOLLNAME, e.spieler, nullptr, 0);
        std::snprintf(e.name, sizeof e.name, "%s", name ? name : "");
        etikett_zeichnen(e);
        const int w = ANKUENDIGUNG_ETIKETT_BREITE, h = ANKUENDIGUNG_ETIKETT_HOEHE;
        if (seite == 0) {
            static constexpr int SX[3] = {0, -w, -w}, SY[3] = {-h, 0, -h};
            e.start_x = modus == 0 ? e.ziel_x : SX[modus];
            e.start_y = modus == 1 ? e.ziel_y : SY[modus];
        } else {
            static constexpr int SX[3] = {0, 890, 600}, SY[3] = {616, 0, 584};
            e.start_x = modus == 0 ? e.ziel_x : SX[modus];
            e.start_y = modus == 1 ? e.ziel_y : SY[modus];
        }
        e.trikot = torwartplatz(e.spieler) ? torwart_trikot : feld_trikot;
        e.x = e.start_x;
        e.y = e.start_y;
        e.tempo = i;
        e.zustand = -1;
    }
    tiefen_setzen(liste, n, seite);
    z.anzahl[seite] = n;
    return n;
}

// The back number's cell in its strip: number n is the (n + 1)-th cell from the bottom,
// so 0 has its own cell and 49 the topmost.
void nummer_zeichnen(Rastport* ziel, Ankuendigung_Etikett& e, const Groesse& g, int x, int y)
{
    if (e.nummer < 0 || e.nummer > 49) e.nummer = SortMisch_Ansicht_Zufall(0, 49);
    Rastport* streifen = laden(RILVE, g.streifen);
    if (!streifen) {
        Msg_Debug("Ank..Dar...SpTrk() rpRueckenNr == NULL");
        return;
    }
    const int sy = streifen->height - (e.nummer + 1) * g.zh;
    if (sy < 0 || g.zw > streifen->width) {
        Msg_Debug("Ank..Dar...SpTrk() Nummer %d nicht im Streifen", e.nummer);
        Rastport_Befreien(streifen);
        return;
    }
    // The strip's numbers are white. The same number with its brightness turned over (the
    // key colour 0 stays transparent) rings it one pixel wide, so that it reads on stripes
    // and hoops too; on a light shirt the two swap places and the number is dark.
    Rastport* dunkel = Rastport_Erzeugen(g.zw, g.zh, streifen->bitmap ? streifen->bitmap->depth : 16, 0, 0);
    if (dunkel && dunkel->bitmap && dunkel->bitmap->pixels && Rastport_Bitmap_Entpacken(dunkel)) {
        Blit_Draw(streifen, 0, sy, g.zw, g.zh, dunkel, 0, 0, Blit_Preset[0]);
        auto* px = static_cast<uint16_t*>(dunkel->bitmap->pixels);
        const int tiefe_bits = dunkel->bitmap->depth;
        for (int i = 0; i < g.zw * g.zh; ++i) {
            if (px[i] == 0) continue;
            int r, gr, b;
            Farbe_Pixel_Zu_RGB(px[i], tiefe_bits, &r, &gr, &b);
            const int v = std::max(16, 255 - std::max({r, gr, b}));
            px[i] = Farbe_Pixel_Aus_RGB(tiefe_bits, v, v, v);
        }
        const bool hell = helles_trikot(e.trikot);
        const int nx = x + g.dx, ny = y + g.dy;
        static constexpr int RAND[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& o : RAND) {
            if (hell) Gfx_Blit_Transparent(streifen, 0, sy, g.zw, g.zh, ziel, nx + o[0], ny + o[1], 70);
            else Gfx_Blit_Transparent(dunkel, 0, 0, g.zw, g.zh, ziel, nx + o[0], ny + o[1], 70);
        }
        if (hell) Gfx_Blit_Transparent(dunkel, 0, 0, g.zw, g.zh, ziel, nx, ny, 70);
        else Gfx_Blit_Transparent(streifen, 0, sy, g.zw, g.zh, ziel, nx, ny, 70);
    } else {
        Gfx_Blit_Transparent(streifen, 0, sy, g.zw, g.zh, ziel, x + g.dx, y + g.dy, 70);
    }
    if (dunkel) Rastport_Befreien(dunkel);
    Rastport_Befreien(streifen);
}

// A back number's cell on the presentation, right and bottom edges excluded.
struct Kasten {
    int x0, y0, x1, y1;
};

// How many of a shirt's pixels (those its mask does not leave transparent) would lie on
// the number cells, the shirt's top-left at (x, y).
int bedeckt(const Rastport* maske, int w, int h, int x, int y, const Kasten* nummern, int n)
{
    if (!maske || !maske->bitmap || !maske->bitmap->pixels || Bitmap_Pixelbytes(maske->bitmap->depth) != 2) return 0;
    const auto* px = static_cast<const uint16_t*>(maske->bitmap->pixels);
    const int gruen = maske->bitmap->depth == 15 ? 0x1F : 0x3F;
    int summe = 0;
    for (int j = 0; j < n; ++j) {
        const Kasten& k = nummern[j];
        for (int ky = std::max(k.y0, y); ky < std::min(k.y1, y + h); ++ky)
            for (int kx = std::max(k.x0, x); kx < std::min(k.x1, x + w); ++kx)
                summe += ((px[static_cast<size_t>(ky - y) * static_cast<size_t>(maske->width) + static_cast<size_t>(kx - x)] >> 5) & gruen) != 0;
    }
    return summe;
}

// The elevens on the perspective pitch, farthest first. A shirt stands on its cell, and
// the cells leave every back number free; should a shirt still cover a number drawn
// before it, it moves sideways along its line to the nearest place that leaves the
// numbers free, or failing that covers the least of them.
void feld_zeichnen(Rastport* ziel, Ankuendigung_Etikett* const* satz, int n)
{
    Kasten nummern[22];
    int gezeichnet = 0;
    for (int i = 0; i < n; ++i) {
        Ankuendigung_Etikett& e = *satz[i];
        const int reihe = std::clamp(e.reihe, 0, 6);
        const int spalte = std::clamp(e.tiefe, 0, 11);
        const Groesse g = groesse(spalte, torwartplatz(e.spieler), e.seite);
        int x = 0, y = 0;
        Ankuendigung_Rasterpunkt(spalte, reihe, x, y);
        Rastport* bild = Trikot_Get_RP_Bitmap(e.trikot, g.trikot);
        Rastport* maske = Trikot_Get_RP_Bitmap(e.trikot, g.trikot + 6);
        if (bild && maske && maske->width >= bild->width && maske->height >= bild->height &&
            Rastport_Bitmap_Entpacken(maske)) {
            // Outwards first on the wings, to the right first in the middle.
            const int richtung = reihe < 3 ? -1 : 1;
            int beste_dx = 0, beste = -1;
            for (int schritt = 0; schritt <= 2 * 16 && beste != 0; ++schritt) {
                const int dx = (schritt + 1) / 2 * 4 * (schritt % 2 == 1 ? richtung : -richtung);
                const int d = bedeckt(maske, bild->width, bild->height, x + dx, y, nummern, gezeichnet);
                if (beste < 0 || d < beste) {
                    beste = d;
                    beste_dx = dx;
                }
            }
            x += beste_dx;
        }
        if (bild) Rastport_Befreien(bild);
        if (maske) Rastport_Befreien(maske);
        schatten_zeichnen(ziel, g.schatten, x, y);
        Trikot_Blt_Trikot(ziel, e.trikot, x, y, g.trikot, 0);
        nummer_zeichnen(ziel, e, g, x, y);
        if (gezeichnet < 22) nummern[gezeichnet++] = {x + g.dx, y + g.dy, x + g.dx + g.zw, y + g.dy + g.zh};
        if (trikot_hook)
            trikot_hook({x, y, spalte, reihe, e.nummer, e.seite, e.trikot, g.trikot, x + g.dx, y + g.dy, g.zw, g.zh});
    }
}

void etiketten_freigeben()
{
    for (auto& liste : z.liste)
        for (Ankuendigung_Etikett& e : liste) {
            if (e.bild) Rastport_Befreien(e.bild);
            e = Ankuendigung_Etikett{};
        }
    z.anzahl[0] = z.anzahl[1] = 0;
}

} // namespace

Rastport* Ankuendigung_Darstellen(int heim, int gast)
{
    Ankuendigung_Zuruecksetzen();
    Rastport* p = laden(RILVE, BILD_HINTERGRUND);
    if (!p) {
        Msg_Debug("Ankuendigung_Darstellen() kein Hintergrund");
        return nullptr;
    }
    z.kopie = Rastport_Erzeugen(p->width, p->height, W32_Win_Display.depth, 0, 0);

    int feld[2] = {-1, -1}, torwart[2] = {-1, -1};
    Trikot_Team_VS_Team(heim, gast, &feld[0], &feld[1], 0);
    Trikot_Team_VS_Team(heim, gast, &torwart[0], &torwart[1], 2);
    for (int s = 0; s < 2; ++s)
        Trikot_Blt_Trikot(p, feld[s], ANKUENDIGUNG_TRIKOT_X[s], ANKUENDIGUNG_TRIKOT_Y, 0, 2, 40);

    liste_bauen(heim, feld[0], torwart[0], 0, 23, 147, 1);
    liste_bauen(gast, feld[1], torwart[1], 1, 623, 147, 1);

    Gfx_Wappen_Mit_Schatten(0, p, 0, heim, 55, 19, 1, 66, 66, 0, -1);
    Gfx_Wappen_Mit_Schatten(0, p, 0, gast, 682, 29, 1, 66, 66, 0, -1);
    const int teams[2] = {heim, gast};
    static constexpr int MITTE[2] = {220, 580}, NAME_Y[2] = {32, 77}, FORM_Y[2] = {46, 91};
    for (int s = 0; s < 2; ++s) {
        const char* name = Team_String(TEAM_NAME_ZEIGER, teams[s], nullptr, 0);
        drucken(p, 14, 0, NAME_Y[s], "^c%05d^tz%04d%s", WEISS, MITTE[s], name ? name : "");
        int zahl[4] = {};  // forwards, midfielders, defenders, goalkeepers
        Autoaufstellung_Zaehle_Formation(teams[s], zahl);
        char form[32];
        std::snprintf(form, sizeof form, "%d - %d - %d", zahl[2], zahl[1], zahl[0]);
        drucken(p, 9, 0, FORM_Y[s], "^c%05d^tz%04d%s", WEISS, MITTE[s], form);
    }

    // At most eleven of each club, farthest from the viewer first.
    Ankuendigung_Etikett* satz[22];
    int n = 0;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < z.anzahl[s] && i < 11; ++i) satz[n++] = &z.liste[s][i];
    for (int a = 0; a + 1 < n; ++a)
        for (int b = 0; b + 1 < n - a; ++b)
            if (satz[b]->tiefe < satz[b + 1]->tiefe) std::swap(satz[b], satz[b + 1]);
    feld_zeichnen(p, satz, n);

    Rastport* plakette = laden(RILVE, BILD_PLAKETTE);
    Rastport* plakette_alpha = laden(RILVE, BILD_PLAKETTE_ALPHA);
    if (plakette && alpha_aus_gruen(plakette, plakette_alpha))
        Blit_Draw(plakette, 0, 0, plakette->width, plakette->height, p, 344, 464, Blit_Preset[8]);
    if (plakette) Rastport_Befreien(plakette);
    if (plakette_alpha) Rastport_Befreien(plakette_alpha);

    if (z.kopie) Blit_Draw(p, 0, 0, p->width, p->height, z.kopie, 0, 0, Blit_Preset[0]);
    return p;
}

void Ankuendigung_Etikett_Bewegen(Ankuendigung_Etikett* e)
{
    if (!e) return;
    if (e->x >= e->ziel_x && e->tempo > 0) e->zustand = 1;
    else if (e->ziel_x >= e->x && e->tempo < 0) e->zustand = -1;
    else if (e->x == e->ziel_x && e->tempo == 0) e->zustand = 0;
    // Half-pixel steps cut toward zero: the swing narrows until the label rests.
    if (e->zustand == -1) e->tempo = static_cast<int>(static_cast<float>(e->tempo) + 1.5f);
    else if (e->zustand == 1) e->tempo = static_cast<int>(static_cast<float>(e->tempo) - 1.5f);
    else e->tempo = 0;
    e->x += e->tempo;
}

void Ankuendigung_Animieren(Rastport* bild)
{
    if (!bild || !z.kopie) return;
    Blit_Draw(z.kopie, 0, 142, 400, 200, bild, 0, 142, Blit_Preset[0]);
    Blit_Draw(z.kopie, 400, 142, 400, 200, bild, 400, 142, Blit_Preset[0]);
    for (int i = 0; i < ANKUENDIGUNG_LISTE; ++i)
        for (int s = 0; s < 2; ++s) {
            Ankuendigung_Etikett& e = z.liste[s][i];
            if (i >= z.anzahl[s] || !e.bild) continue;
            Blit_Draw(e.bild, 0, 0, e.bild->width, e.bild->height, bild, e.x, e.y, Blit_Preset[1]);
            Ankuendigung_Etikett_Bewegen(&e);
        }
}

void Ankuendigung_Zuruecksetzen()
{
    if (z.kopie) z.kopie = Rastport_Befreien(z.kopie);
    etiketten_freigeben();
}

const Ankuendigung_Etikett* Ankuendigung_Liste(int seite, int* anzahl)
{
    if (seite < 0 || seite > 1) {
        if (anzahl) *anzahl = 0;
        return nullptr;
    }
    if (anzahl) *anzahl = z.anzahl[seite];
    return z.liste[seite];
}

void Ankuendigung_Trikot_Hook_Setzen(Ankuendigung_Trikot_Fn fn) { trikot_hook = fn; }
