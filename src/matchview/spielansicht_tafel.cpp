// What the view lays around the play: the 42 advertising boards round the pitch, each
// showing one of two sponsors and rolling over to the other every eight seconds of match
// time (the one it left takes a new sponsor of the match's board sponsors); the score
// banner over each viewport with both clubs' crests and names, the goals, the attendance
// and the minute; the background of the in-match control bar; and the frame that marks
// the main viewport.
//
// The boards' randomness comes from the view's plain generator, never the game's table,
// so watching a match does not change its course. A board's time stamp lies before the
// match's first millisecond when it starts, so it is kept in unsigned arithmetic.
#include "matchview/spielansicht.h"

#include "club/bank.h"
#include "club/team.h"
#include "gfx/blit.h"
#include "gfx/farbe.h"
#include "gfx/font_printf.h"
#include "gfx/rastport.h"
#include "gfx/wappen.h"
#include "match/spielfeld_daten.h"
#include "matchview/stadion_geometrie.h"
#include "menu/texte.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint32_t BANDE_WECHSEL_MS = 8000;
constexpr int SPONSOR_WERTE = 8;
constexpr uint16_t NAME_FARBE = 0xFFFF, NAME_HERVORGEHOBEN = 0xCE07;

int zufall() { return SortMisch_Ansicht_Zufall(0, 32767); }

// Picture set of a board kind's advertisements and its work picture.
int werbung_satz(int art) { return art == 0 ? 1 : 2; }

const char* text(int n)
{
    const char* t = Screen_Texte[TEXT_REST_QUILLE][n];
    return t ? t : "";
}

// The club's name as it is drawn: the letters it holds, no markup.
const char* vereinsname(int team)
{
    const char* n = Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ);
    return n ? Font_Name_Ohne_Codes(n) : "";
}

// Both club names onto a banner picture, each in white or, for the club `markiert`, in
// the highlight colour.
void namen_schreiben(Rastport* banner, const Spielfeld_Daten* spiel, bool breit, int markiert)
{
    if (!banner || !spiel) return;
    FONT* font = Util_Get_Font(breit ? 11 : 9);
    if (!font) return;
    const int y = breit ? 20 : 12;
    const int heim = spiel->team[0], gast = spiel->team[1];
    const int farbe_heim = heim == markiert ? NAME_HERVORGEHOBEN : NAME_FARBE;
    const int farbe_gast = gast == markiert ? NAME_HERVORGEHOBEN : NAME_FARBE;
    if (breit) {
        Gfx_Text_Schatten_Printf(banner, font, "#^c%05d^tl0060%s", 0, y, farbe_heim, vereinsname(heim));
        Gfx_Text_Schatten_Printf(banner, font, "#^c%05d^tr0734%s", 0, y, farbe_gast, vereinsname(gast));
    } else {
        Gfx_Text_Schatten_Printf(banner, font, "#^c%05d^tl0030%s", 0, y, farbe_heim, vereinsname(heim));
        Gfx_Text_Schatten_Printf(banner, font, "#^c%05d^tr0374%s", 0, y, farbe_gast, vereinsname(gast));
    }
}

// A banner: a copy of its base picture with both crests and names, the club `markiert`
// highlighted.
Rastport* banner_bauen(const Spielfeld_Daten* spiel, bool breit, int markiert)
{
    Rastport* basis = Spielansicht_Bild(3, breit ? 1 : 2);
    if (!basis || !basis->bitmap) return nullptr;
    Rastport* b = Rastport_Erzeugen(basis->width, basis->height, basis->bitmap->depth, 0, 0);
    if (!b) return nullptr;
    Blit_Draw(basis, 0, 0, basis->width, basis->height, b, 0, 0, Blit_Preset[0]);
    if (breit) {
        Wappen_Zeichnen(spiel->team[0], b, 15, 2, 28, 28, nullptr);
        Wappen_Zeichnen(spiel->team[1], b, 753, 2, 28, 28, nullptr);
    } else {
        Wappen_Zeichnen(spiel->team[0], b, 7, 2, 14, 14, nullptr);
        Wappen_Zeichnen(spiel->team[1], b, 380, 2, 14, 14, nullptr);
    }
    namen_schreiben(b, spiel, breit, markiert);
    return b;
}

// The goals' digit cell of a strip: a goal count beyond the strip's last row shows that row.
void tore_zeichnen(Rastport* streifen, int tore, int sx, int zeile, int w, int h, Rastport* schirm, int x, int y)
{
    if (!streifen || zeile <= 0) return;
    const int letzte = std::max(0, (streifen->height - 2 - h) / zeile);
    const int n = std::clamp(tore, 0, letzte);
    Blit_Draw(streifen, sx, n * zeile + 2, w, h, schirm, x, y, Blit_Preset[0]);
}

// Height of the banner over a viewport of the size class, 0 when it is missing.
int banner_hoehe(const Spielansicht_Daten* v)
{
    const Rastport* b = v->groesse == ANSICHT_VIERTEL ? v->banner_viertel : v->banner_breit;
    return b ? b->height : 0;
}

} // namespace

// ---- boards --------------------------------------------------------------------------------

int Spielansicht_Bande_Werbung(int wert)
{
    const int r = (wert % 15 + 15) % 15;
    return r > 0 ? r - 1 : 1;
}

int Spielansicht_Bande_Zufall(const Spielfeld_Daten* spiel)
{
    if (!spiel) return 1;
    return Spielansicht_Bande_Werbung(spiel->banden[zufall() % SPONSOR_WERTE]);
}

void Spielansicht_Banden_Init(Spielansicht_Daten* v)
{
    if (!v || !v->spiel) return;
    const uint32_t jetzt = static_cast<uint32_t>(v->spiel->letzter_frame);
    for (int i = 0; i < SPIELANSICHT_BANDEN; ++i) {
        Spielansicht_Bande& b = v->banden[i];
        b.x = BANDEN_TABELLE[i].x;
        b.y = BANDEN_TABELLE[i].y;
        // The boards change at staggered times.
        b.zeit = jetzt - static_cast<uint32_t>(zufall() % static_cast<int>(BANDE_WECHSEL_MS));
        b.werbung[0] = Spielansicht_Bande_Werbung(v->spiel->banden[i % SPONSOR_WERTE]);
        b.werbung[1] = Spielansicht_Bande_Werbung(v->spiel->banden[(i + 1) % SPONSOR_WERTE]);
        b.slot = 0;
        b.wechsel = 0;
        b.x1 = 0;
        b.y1 = 0;
        b.x2 = 13;
        b.y2 = 26;
        b.art = BANDEN_TABELLE[i].art;
    }
    v->banden_gestartet = 1;
}

void Spielansicht_Banden_Zeichnen(Spielansicht_Daten* v, int ebenen)
{
    if (!v || !v->spiel) return;
    if (!v->banden_gestartet) Spielansicht_Banden_Init(v);
    const uint32_t jetzt = static_cast<uint32_t>(v->spiel->letzter_frame);
    const bool halb = v->groesse != ANSICHT_VOLL;
    for (int i = 0; i < SPIELANSICHT_BANDEN; ++i) {
        Spielansicht_Bande& b = v->banden[i];
        if (b.zeit + BANDE_WECHSEL_MS < jetzt) {
            b.zeit = jetzt;
            b.wechsel = 1;
        }
        if (!(ebenen & (i < BANDEN_HINTEN ? 1 : 2))) continue;
        const int art = b.art == 0 ? 0 : 1;
        const int x = halb ? BANDEN_TABELLE[i].x / 2 : BANDEN_TABELLE[i].x;
        const int y = halb ? BANDEN_TABELLE[i].y / 2 : BANDEN_TABELLE[i].y;
        const int s = b.slot & 1;
        if (!b.wechsel) {
            Spielansicht_Bild_Zeichnen(v, Spielansicht_Bild(werbung_satz(art), b.werbung[s]), x, y);
            continue;
        }
        // The roll: the shown advertisement moves out of the board's work picture while
        // the other one moves in behind it.
        Rastport* arbeit = Spielansicht_Bild(0, art);
        Rastport* alt = Spielansicht_Bild(werbung_satz(art), b.werbung[s]);
        Rastport* neu = Spielansicht_Bild(werbung_satz(art), b.werbung[1 - s]);
        if (arbeit && alt && neu) {
            Blit_Draw(alt, 0, 0, alt->width, alt->height, arbeit, b.x1, b.y1, Blit_Preset[1]);
            Blit_Draw(neu, 0, 0, neu->width, neu->height, arbeit, b.x2, b.y2, Blit_Preset[1]);
            Spielansicht_Bild_Zeichnen(v, arbeit, x, y);
        }
        const int richtung = art == 0 ? -1 : 1;
        b.x1 += richtung;
        b.x2 += richtung;
        b.y1 -= 2;
        b.y2 -= 2;
        if (art == 0 ? b.x2 < 0 : b.x2 > 0) {
            b.x1 = 0;
            b.y1 = 0;
            b.x2 = art == 0 ? 13 : -13;
            b.y2 = 26;
            b.werbung[s] = Spielansicht_Bande_Zufall(v->spiel);
            b.slot = 1 - s;
            b.wechsel = 0;
        }
    }
}

// ---- score banner ------------------------------------------------------------------------------

int Spielansicht_Banner_Erzeugen(Spielansicht_Daten* v)
{
    if (!v || !v->spiel) return 1;
    v->banner_breit = Rastport_Befreien(v->banner_breit);
    v->banner_viertel = Rastport_Befreien(v->banner_viertel);
    // A banner that cannot be made stays missing; the viewport is drawn without it.
    v->banner_breit = banner_bauen(v->spiel, true, -1);
    v->banner_viertel = banner_bauen(v->spiel, false, -1);
    return 1;
}

void Spielansicht_Banner_Aktualisieren(int team)
{
    // The banners are made anew from their bases, so that no halo of the old colour
    // shows round the new one.
    for (Spielansicht_Daten& v : Spielansicht_Fenster) {
        if (!v.gezeigt || !v.spiel) continue;
        if (v.banner_breit) {
            v.banner_breit = Rastport_Befreien(v.banner_breit);
            v.banner_breit = banner_bauen(v.spiel, true, team);
        }
        if (v.banner_viertel) {
            v.banner_viertel = Rastport_Befreien(v.banner_viertel);
            v.banner_viertel = banner_bauen(v.spiel, false, team);
        }
    }
}

void Spielansicht_Anzeigetafel_Zeichnen(Spielansicht_Daten* v)
{
    Rastport* schirm = Screen_Rastport_Spiel;
    if (!schirm || !v || !v->spiel) return;
    const Spielfeld_Daten* spiel = v->spiel;
    const int vx = v->fenster[0], vy = v->fenster[1], vw = v->fenster[2];
    const int minute = spiel->minute + 1;
    if (v->groesse != ANSICHT_VIERTEL) {
        if (v->banner_breit) Blit_Draw(v->banner_breit, 0, 0, v->banner_breit->width, v->banner_breit->height, schirm, vx, vy, Blit_Preset[0]);
        Rastport* streifen = Spielansicht_Bild(6, 0);
        tore_zeichnen(streifen, spiel->tore[0], 0, ZIFFERN_GROSS_ZEILE, ZIFFERN_GROSS_SPALTE, 20, schirm, vx + 255, vy + 8);
        if (streifen)
            tore_zeichnen(streifen, spiel->tore[1], ZIFFERN_GROSS_SPALTE, ZIFFERN_GROSS_ZEILE,
                          streifen->width - ZIFFERN_GROSS_SPALTE, 20, schirm, vx + 285, vy + 8);
        const char* zuschauer = Bank_Zahl_Zu_Text(nullptr, spiel->zuschauer, 0);
        if (FONT* f9 = Util_Get_Font(9))
            Font_Printf(schirm, f9, "^c%05d^tz%04d%s %s", vx, vy + 19, 0xFFFF, vw / 2 + 10, zuschauer, text(166));
        if (FONT* f11 = Util_Get_Font(11))
            Font_Printf(schirm, f11, "^c%05d^tz%04d%d%s", vx, vy + 20, 0xFFFF, vw / 2 + 143, minute, text(165));
    } else {
        if (v->banner_viertel)
            Blit_Draw(v->banner_viertel, 0, 0, v->banner_viertel->width, v->banner_viertel->height, schirm, vx, vy, Blit_Preset[0]);
        Rastport* streifen = Spielansicht_Bild(6, 1);
        tore_zeichnen(streifen, spiel->tore[0], 0, ZIFFERN_KLEIN_ZEILE, ZIFFERN_KLEIN_SPALTE, 16, schirm, vx + 154, vy + 2);
        if (streifen)
            tore_zeichnen(streifen, spiel->tore[1], ZIFFERN_KLEIN_SPALTE, ZIFFERN_KLEIN_ZEILE,
                          streifen->width - ZIFFERN_KLEIN_SPALTE, 16, schirm, vx + 176, vy + 2);
        if (FONT* f9 = Util_Get_Font(9))
            Font_Printf(schirm, f9, "^c%05d^tl%04d%d%s", vx, vy + 12, 0xFFFF, vw / 2 + 10, minute, text(165));
    }
}

// ---- control bar and frame -----------------------------------------------------------------------

void Spielansicht_Menueleiste_Zeichnen()
{
    Rastport* schirm = Screen_Rastport_Spiel;
    Rastport* leiste = Spielansicht_Bild(3, 0);
    if (!schirm || !leiste) return;
    Blit_Draw(leiste, 0, 0, leiste->width, leiste->height, schirm, 0, 600 - leiste->height, Blit_Preset[0]);
}

void Spielansicht_Rahmen_Zeichnen(Spielansicht_Daten* v)
{
    if (!v || !v->spiel) return;
    Rastport* s = Screen_Rastport_Spiel;
    const uint16_t farbe = v->haupt ? Farbe_RGB_Zu_Pixel(16, 255, 255, 0) : Farbe_RGB_Zu_Pixel(16, 20, 20, 21);
    // The engine plays the crowd's reactions for the main view's match only.
    if (v->haupt) v->spiel->sound_erlaubt = 1;
    if (!s || v->groesse == ANSICHT_VOLL) return;
    const int b = banner_hoehe(v);
    Blit_Frame(s, v->fenster[0], v->fenster[1] + b, v->fenster[2], v->fenster[3] - b, farbe, 2, nullptr);
}
