// The ticker at the foot of every viewport: when something happens in the match (a
// goal, a card, a foul, an injury, a substitution, a whistled free kick) the engine
// leaves the event in the first twelve bytes of the match record, and the view turns it
// into a line of the player's name and a text, takes the event and shows the line for
// three seconds of match time, white over a dark shadow. A line too wide for the
// viewport is broken into two at a space near its middle.
//
// Names come from the club files or a peer: they are drawn as the letters they hold
// (no markup), and a line is cut to its buffer, never written past it.
#include "matchview/spielansicht.h"

#include "club/spieler.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/rastport.h"
#include "match/spielfeld_daten.h"
#include "menu/texte.h"
#include "platform/util.h"
#include "season/spiele.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr int TICKER_DAUER = 3000;
constexpr int TICKER_FONT = 11;

// Events the viewport remembers as its last one.
constexpr uint32_t MERKEN = SPIEL_EREIGNIS_EIGENTOR | SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_GELBROT |
                               SPIEL_EREIGNIS_ROT | SPIEL_EREIGNIS_GELB | SPIEL_EREIGNIS_WECHSEL;

constexpr int VERLETZUNGEN = 42;

struct Ereignis {
    uint32_t bits;
    int16_t andere;
    int8_t slot;
    uint8_t gueltig;
};

Ereignis ereignis_lesen(const uint8_t* e)
{
    Ereignis r;
    std::memcpy(&r.bits, e, 4);
    std::memcpy(&r.andere, e + 8, 2);
    r.slot = static_cast<int8_t>(e[10]);
    r.gueltig = e[11];
    return r;
}

const char* text(int n)
{
    const char* t = Screen_Texte[TEXT_REST_QUILLE][n];
    return t ? t : "";
}

// The name of the player in entry `slot`, without markup, in `puffer`.
const char* name(const Spielfeld_Daten* spiel, int slot, char (&puffer)[128])
{
    puffer[0] = 0;
    if (slot < 0 || slot >= SPIELFELD_SPIELER || spiel->spieler[slot].spieler < 0) return puffer;
    const char* n = Spieler_String(SP_NACHNAME, spiel->spieler[slot].spieler, nullptr, READ);
    if (!n) return puffer;
    std::snprintf(puffer, sizeof puffer, "%s", n);
    Font_Codes_Entfernen(puffer);
    return puffer;
}

// The line, cut to the buffer.
void zeile(Spielansicht_Daten* v, const char* format, ...) __attribute__((format(printf, 2, 3)));
void zeile(Spielansicht_Daten* v, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(v->ticker.bau, sizeof v->ticker.bau, format, ap);
    va_end(ap);
}

// One line of the ticker, shadow first, centred on the viewport.
void ticker_zeile(Rastport* schirm, FONT* font, const Spielansicht_Daten* v, const char* t, int hoehe)
{
    const int x = v->fenster[0], y = v->fenster[1] + v->fenster[3], mitte = v->fenster[2] / 2;
    Font_Printf(schirm, font, "^c%05d^tz%04d%s", x + 1, y - hoehe - 1, 1, mitte, t);
    Font_Printf(schirm, font, "^c%05d^tz%04d%s", x, y - hoehe, 0xFFFF, mitte, t);
}

} // namespace

int Spielansicht_Tickertext_Bauen(Spielansicht_Daten* v)
{
    if (!v || !v->spiel) return 0;
    Spielfeld_Daten* spiel = v->spiel;
    const Ereignis e = ereignis_lesen(spiel->letztes_ereignis);
    if (!e.gueltig) return 0;
    char a[128], b[128];
    const uint32_t bits = e.bits;
    // Only the first bit set makes the line, in this order.
    if (bits & SPIEL_EREIGNIS_EIGENTOR) zeile(v, "%s %s!", text(181), name(spiel, e.slot, a));
    else if (bits & SPIEL_EREIGNIS_TOR) zeile(v, "%s %s", text(182), name(spiel, e.slot, a));
    else if (bits & SPIEL_EREIGNIS_GELBROT) zeile(v, "%s %s.", text(183), name(spiel, e.slot, a));
    else if (bits & SPIEL_EREIGNIS_ROT) zeile(v, "%s %s.", text(184), name(spiel, e.slot, a));
    else if (bits & SPIEL_EREIGNIS_GELB) zeile(v, "%s %s.", text(185), name(spiel, e.slot, a));
    else if (bits & SPIEL_EREIGNIS_FOUL) {
        if (e.andere >= 0) zeile(v, "%s %s %s %s", name(spiel, e.andere, b), text(186), name(spiel, e.slot, a), text(187));
        else zeile(v, "%s %s", name(spiel, e.slot, a), text(188));
    } else if (bits & SPIEL_EREIGNIS_VERLETZUNG) {
        if (e.andere >= 0 && e.andere < VERLETZUNGEN) {
            const char* verletzung = Spieler_Get_Verletzungsname(e.andere);
            zeile(v, "%s %s %s", name(spiel, e.slot, a), text(189), verletzung ? verletzung : "");
        } else {
            zeile(v, "%s %s", name(spiel, e.slot, a), text(190));
        }
    } else if (bits & SPIEL_EREIGNIS_WECHSEL) {
        if (e.andere >= 0) zeile(v, "%s %s %s %s", name(spiel, e.slot, a), text(191), name(spiel, e.andere, b), text(192));
        else zeile(v, "%s %s", name(spiel, e.slot, a), text(193));
    } else if (bits & SPIEL_EREIGNIS_STANDARD) {
        zeile(v, "%s (%s)", text(spiel->duell_anzeige ? 194 : 195), name(spiel, e.slot, a));
    } else {
        return 0;
    }
    Spielansicht_Ticker_Ereignis_Merken(v);
    spiel->letztes_ereignis[11] = 0;
    return 1;
}

void Spielansicht_Ticker_Ereignis_Merken(Spielansicht_Daten* v)
{
    if (!v || !v->spiel) return;
    const Ereignis e = ereignis_lesen(v->spiel->letztes_ereignis);
    if (!e.gueltig || !(e.bits & MERKEN)) return;
    std::memcpy(v->ticker.ereignis, v->spiel->letztes_ereignis, sizeof v->ticker.ereignis);
    v->ticker.ereignis_zeit = v->spiel->letzter_frame;
}

void Spielansicht_Tickertext_Uebernehmen(Spielansicht_Daten* v, const char* t)
{
    if (!v || !v->spiel || !t) return;
    std::snprintf(v->ticker.text, sizeof v->ticker.text, "%s", t);
    v->ticker.text_zeit = v->spiel->letzter_frame;
}

void Spielansicht_Tickertext_Setzen(Spielfeld_Daten* spiel, const char* t, int zeit)
{
    if (!spiel || !t) return;
    for (Spielansicht_Daten& v : Spielansicht_Fenster) {
        if (v.spiel != spiel) continue;
        Spielansicht_Tickertext_Uebernehmen(&v, t);
        v.ticker.text_zeit = zeit;
    }
}

void Spielansicht_Tickertext_Zeichnen(Rastport* schirm, Spielansicht_Daten* v)
{
    if (!schirm || !v || !v->spiel || !v->ticker.text[0]) return;
    if (static_cast<int64_t>(v->spiel->letzter_frame) >= static_cast<int64_t>(v->ticker.text_zeit) + TICKER_DAUER) return;
    FONT* font = Util_Get_Font(TICKER_FONT);
    if (!font) return;
    const char* t = v->ticker.text;
    if (v->fenster[2] - 10 >= Font_Text_Breite(font, t) + 20) {
        ticker_zeile(schirm, font, v, t, 8);
        return;
    }
    // Two lines, broken at the last space before the middle (or in the middle).
    const int laenge = static_cast<int>(std::strlen(t));
    int teil = laenge / 2;
    for (int i = laenge / 2; i >= 1; --i)
        if (t[i] == ' ') {
            teil = i;
            break;
        }
    char erste[TICKER_TEXT];
    std::memcpy(erste, t, static_cast<size_t>(teil));
    erste[teil] = 0;
    ticker_zeile(schirm, font, v, erste, 22);
    if (teil < laenge) ticker_zeile(schirm, font, v, t + teil + 1, 8);
}
