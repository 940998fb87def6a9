#include "gfx/font_printf.h"
#include "gfx/font_printf_test.h"
#include "gfx/font_printf_intern.h"

#include "gfx/blit.h"
#include "gfx/filter.h"
#include "gfx/font.h"
#include "gfx/rastport.h"
#include "gfx/wappen.h"
#include "platform/msg.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

using uchar = unsigned char;

// The live objects a text may name. A small fixed table: no text of the game names
// one today, and a full table refuses further handles.
constexpr int HANDLE_ANZAHL = 64;
struct Handle_Eintrag {
    uint32_t handle = 0;
    FONT* font = nullptr;
    Rastport* bild = nullptr;
};
Handle_Eintrag handles[HANDLE_ANZAHL];
uint32_t naechster_handle = 1;

uint32_t handle_anmelden(FONT* font, Rastport* bild)
{
    if (!font && !bild) return 0;
    for (auto& e : handles)
        if (e.handle == 0) {
            e.handle = naechster_handle++;
            if (naechster_handle == 0) naechster_handle = 1;
            e.font = font;
            e.bild = bild;
            return e.handle;
        }
    Msg_Debug("Font_Handle: Tabelle voll");
    return 0;
}

Handle_Eintrag* handle_suchen(uint32_t handle)
{
    if (handle == 0) return nullptr;
    for (auto& e : handles)
        if (e.handle == handle) return &e;
    return nullptr;
}

// True when the n characters from p are all there (none of them the terminator).
bool vorhanden(const uchar* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (!p[i]) return false;
    return true;
}

int zahl_lesen(const uchar* p, int n)
{
    int v = 0;
    for (int i = 0; i < n && p[i]; ++i) v = v * 10 + (p[i] >= '0' && p[i] <= '9' ? p[i] - '0' : 0);
    return v;
}

// One "^" code read where it starts, for the drawer and the measures alike: its
// letter, the letter after it, how many characters the code takes, whether the text
// holds them all (a code cut off by the end of the text ends the text there), and its
// number or handle read from their fixed places.
struct Markup_Code {
    uchar art = 0;       // the letter after '^'; letters without a code take only the '^'
    uchar zusatz = 0;    // the character after it
    uchar behalten = 0;  // ^g with a picture: 'l' frees the picture after drawing it
    int laenge = 1;
    bool ganz = true;
    int zahl = 0;        // ^c ^fb ^gl ^ic ^p ^ta/l/r/z ^z
    uint32_t handle = 0; // ^g with a picture, ^x
};

Markup_Code markup_code(const uchar* p)
{
    Markup_Code k;
    k.art = p[1];
    k.zusatz = p[1] ? p[2] : 0;
    const uchar d = k.zusatz;
    int zahl_bei = 0, zahl_stellen = 0, handle_bei = 0;
    switch (k.art) {
    case 'b':
    case 'h':
        k.laenge = d == 'b' || d == 'e' ? 3 : 2;
        break;
    case 'c':
        k.laenge = 7, zahl_bei = 2, zahl_stellen = 5;
        break;
    case 'f':
        if (d == 'b')
            k.laenge = 7, zahl_bei = 3, zahl_stellen = 4;
        else
            k.laenge = d == 'e' ? 3 : 2;
        break;
    case 'g':
        if (d == 'l')
            k.laenge = 8, zahl_bei = 4, zahl_stellen = 4;
        else
            k.laenge = 14, handle_bei = 6;
        break;
    case 'i':
        if (d == 'c')
            k.laenge = 8, zahl_bei = 3, zahl_stellen = 5;
        else
            k.laenge = 2;
        break;
    case 'l':
    case 's':
        k.laenge = 2;
        break;
    case 'p':
    case 'z':
        k.laenge = 6, zahl_bei = 2, zahl_stellen = 4;
        break;
    case 't':
        if (d == 'a' || d == 'l' || d == 'r' || d == 'z')
            k.laenge = 7, zahl_bei = 3, zahl_stellen = 4;
        else
            k.laenge = 2;
        break;
    case 'u':
        k.laenge = 3;
        break;
    case 'x':
        k.laenge = 12, handle_bei = 4;
        break;
    case 'y':
        k.laenge = 6;
        break;
    default:
        k.laenge = 1;
        break;
    }
    k.ganz = vorhanden(p, k.laenge);
    if (!k.ganz) return k;
    if (k.art == 'g' && d != 'l') k.behalten = p[3];
    if (zahl_stellen) k.zahl = zahl_lesen(p + zahl_bei, zahl_stellen);
    if (handle_bei) k.handle = Font_Hex_Lesen(reinterpret_cast<const char*>(p + handle_bei), 8);
    return k;
}

// Advance of one plain character the way the glyph drawer moves the pen.
int zeichen_vorschub(const FONT* font, uchar c, int pitch, bool fett)
{
    if (c < 32) return 0;
    const int zelle = Font_Zelle(font, pitch, c);
    const int w = zelle ? zelle : Font_Zeichen_Breite(font, c);
    return w + (fett ? 1 : 0);
}

int leerzeichen_breite(const FONT* font) { return font->width[0]; }

bool font_passt(const Rastport* target, const FONT* font)
{
    if (!target || !font || !font->glyphs || !font->glyphs->bitmap) return false;
    if (font->coverage) return true;
    return !target->bitmap || font->glyphs->bitmap->depth == target->bitmap->depth;
}

bool printf_pruefen(const Rastport* target, const FONT* font, const char* format)
{
    return target && font && format && *format && font_passt(target, font);
}

// Inline picture by handle: modes "n" and "u" draw it keyed at its own size; any
// other mode draws a blank square of the crest size beside it, opaque for "s".
void bild_inline(Rastport* target, FONT* font, const Markup_Code& k, int* pen, int zeile)
{
    const uchar modus = k.zusatz, behalten = k.behalten;
    const uint32_t handle = k.handle;
    if (handle == 0) return;
    Handle_Eintrag* e = handle_suchen(handle);
    if (!e || !e->bild) {
        Msg_Debug("Font_Markup_Ausgabe: unbekanntes Bild %08x", handle);
        return;
    }
    Rastport* bild = e->bild;
    int oben = 0;
    const int s = Font_Zeichen_Ausdehnung(font, 'A', &oben);
    const int raum = leerzeichen_breite(font);
    if (modus == 'n' || modus == 'u') {
        const int y = zeile + oben + 1 + (modus == 'u' ? 3 : 0);
        Blit_Draw(bild, 0, 0, bild->width, bild->height, target, *pen, y, Blit_Preset[1]);
        *pen += raum + bild->width;
    } else if (modus != 'l') {
        const int tiefe = target->bitmap ? target->bitmap->depth : 16;
        Rastport* feld = Rastport_Erzeugen_Leer(s, s, tiefe);
        if (feld) {
            Blit_Draw(feld, 0, 0, s, s, target, *pen + s + raum, zeile + oben, Blit_Preset[modus == 's' ? 0 : 1]);
        }
        Rastport_Befreien(feld);
        *pen += 2 * (s + raum);
    }
    if (behalten == 'l') {
        e->handle = 0;
        e->bild = nullptr;
        Rastport_Befreien(bild);
    }
}

int bild_breite(uint32_t handle)
{
    const Handle_Eintrag* e = handle_suchen(handle);
    return e && e->bild ? e->bild->width : -1;
}

} // namespace

uint32_t Font_Handle_Font_Anmelden(FONT* font) { return handle_anmelden(font, nullptr); }
uint32_t Font_Handle_Bild_Anmelden(Rastport* bild) { return handle_anmelden(nullptr, bild); }

void Font_Handle_Abmelden(uint32_t handle)
{
    if (Handle_Eintrag* e = handle_suchen(handle)) *e = Handle_Eintrag{};
}

FONT* Font_Handle_Font(uint32_t handle)
{
    Handle_Eintrag* e = handle_suchen(handle);
    return e ? e->font : nullptr;
}

Rastport* Font_Handle_Bild(uint32_t handle)
{
    Handle_Eintrag* e = handle_suchen(handle);
    return e ? e->bild : nullptr;
}

char* Font_Codes_Entfernen(char* text)
{
    if (!text) return nullptr;
    char* ziel = text;
    for (const char* p = text; *p; ++p)
        if (*p != '^') *ziel++ = *p;
    *ziel = 0;
    return text;
}

const char* Font_Name_Ohne_Codes(const char* name)
{
    static char puffer[4][128];
    static int n = 0;
    char* p = puffer[n++ & 3];
    std::snprintf(p, sizeof puffer[0], "%s", name ? name : "");
    return Font_Codes_Entfernen(p);
}

uint32_t Font_Hex_Lesen(const char* text, int n)
{
    uint32_t v = 0;
    if (!text) return 0;
    const uchar* p = reinterpret_cast<const uchar*>(text);
    for (int i = 0; i < n && p[i]; ++i) {
        uint32_t d = 0;
        if (p[i] >= '1' && p[i] <= '9')
            d = p[i] - '0';
        else if (p[i] >= 'a' && p[i] <= 'f')
            d = p[i] - 'a' + 10;
        v = (v << 4) | d;
    }
    return v;
}

int Font_Zahl4_Lesen(const char* text) { return text ? zahl_lesen(reinterpret_cast<const uchar*>(text), 4) : 0; }
int Font_Zahl5_Lesen(const char* text) { return text ? zahl_lesen(reinterpret_cast<const uchar*>(text), 5) : 0; }

namespace {

// The colour state of a text being drawn, and what "^c" does to it: 0 brings the colour
// back that the last code replaced; another colour replaces the font's unless "^ic" has
// fixed it.
struct Farbzustand {
    uint32_t basis;
    uint32_t gemerkt = 1;
    bool fest = false;

    void farbcode(FONT* font, int zahl)
    {
        basis = static_cast<uint32_t>(zahl);
        if (zahl == 0) {
            font->colour = gemerkt;
        } else if (!fest) {
            gemerkt = font->colour;
            font->colour = static_cast<uint32_t>(zahl);
        }
    }
};

// The drawer; `farbe_vorweg` 0 or more is a "^c" code taken before the text's first.
int markup_ausgabe(Rastport* target, FONT* font, int colour, const char* text, int x, int y, int farbe_vorweg)
{
    if (!target || !font || !text) return 0;
    const uchar* p = reinterpret_cast<const uchar*>(text);
    int pen = x;
    const int start = x;
    int zeile = y - font->ascent;
    Farbzustand farbe{static_cast<uint16_t>(colour)};
    if (farbe_vorweg >= 0) farbe.farbcode(font, farbe_vorweg);
    bool unterstrichen = false, hervorgehoben = false; // kept for the codes, not drawn
    (void)unterstrichen;
    (void)hervorgehoben;

    while (*p) {
        if (*p != '^') {
            const int n = Font_Glyphen_Zeichnen(target, font, reinterpret_cast<const char*>(p), &pen, zeile);
            if (n <= 0) break;
            p += n;
            continue;
        }
        const Markup_Code k = markup_code(p);
        if (!k.ganz) return 1;
        const uchar d = k.zusatz;
        switch (k.art) {
        case 'b':
            if (d == 'b' && !font->coverage) font->bold = 1;
            if (d == 'e') font->bold = 0;
            break;
        case 'c':
            farbe.farbcode(font, k.zahl);
            break;
        case 'f':
            if (d == 'b') font->fixed_pitch = k.zahl;
            if (d == 'e') font->fixed_pitch = 0;
            break;
        case 'g':
            if (d == 'l') {
                int oben = 0;
                const int s = Font_Zeichen_Ausdehnung(font, 'A', &oben);
                Schatten_Parameter schatten{1, 1, 3, 0};
                Wappen_Zeichnen(k.zahl, target, pen, zeile + oben, s, s, &schatten);
                pen += s + leerzeichen_breite(font);
            } else {
                bild_inline(target, font, k, &pen, zeile);
            }
            break;
        case 'h':
            if (d == 'b' || d == 'e') hervorgehoben = d == 'b';
            break;
        case 'i':
            if (d == 'c') {
                farbe.basis = static_cast<uint32_t>(k.zahl);
                if (k.zahl != 0) {
                    font->colour = static_cast<uint32_t>(k.zahl);
                    farbe.fest = true;
                }
            }
            break;
        case 'l':
            pen = start;
            zeile += 10;
            break;
        case 't':
            if (d == 'a')
                pen += k.zahl;
            else if (d == 'l')
                pen = start + k.zahl;
            else if (d == 'r' || d == 'z') {
                const int w = Font_Text_Breite_Bis_Tab(font, reinterpret_cast<const char*>(p + 7));
                pen = d == 'r' ? start + k.zahl - w : start + k.zahl - w / 2;
            }
            break;
        case 'u':
            if (d == 'b' || d == 'e') unterstrichen = d == 'b';
            break;
        case 'x': {
            FONT* neu = Font_Handle_Font(k.handle);
            if (neu && font_passt(target, neu)) {
                zeile += font->ascent - neu->ascent;
                neu->colour = farbe.basis;
                font = neu;
            } else {
                Msg_Debug("Font_Markup_Ausgabe: unbekannter Font %08x", k.handle);
            }
            break;
        }
        case 'y':
            font->colour = farbe.basis;
            break;
        case 'z':
            pen = start;
            zeile += k.zahl;
            break;
        default: // ^p and ^s take their characters and draw nothing
            break;
        }
        p += k.laenge;
    }
    return 1;
}

} // namespace

int Font_Markup_Ausgabe(Rastport* target, FONT* font, int colour, const char* text, int x, int y)
{
    return markup_ausgabe(target, font, colour, text, x, y, -1);
}

namespace {

int vformat(char* puffer, const char* format, va_list args)
{
    const int n = std::vsnprintf(puffer, FONT_PRINTF_PUFFER, format, args);
    if (n < 0) puffer[0] = 0;
    return n;
}

} // namespace

namespace {
Font_Printf_Text_Fn text_hook = nullptr;
}

void Font_Printf_Text_Hook_Setzen(Font_Printf_Text_Fn fn) { text_hook = fn; }

void Font_Printf_Text_Melden(const Rastport* target, FONT* font, const char* text, int x, int y)
{
    if (text_hook) text_hook(target, font, text, x, y);
}

int Font_Printf(Rastport* target, FONT* font, const char* format, int x, int y, ...)
{
    if (!printf_pruefen(target, font, format)) return 0;
    char puffer[FONT_PRINTF_PUFFER];
    va_list args;
    va_start(args, y);
    vformat(puffer, format, args);
    va_end(args);
    Font_Printf_Text_Melden(target, font, puffer, x, y);
    Font_Markup_Ausgabe(target, font, static_cast<uint16_t>(font->colour), puffer, x, y);
    return 1;
}

int Font_Printf_Farbig(Rastport* target, FONT* font, int farbe, const char* text, int x, int y)
{
    // Where the printf form would print the colour in other than five digits, cut the
    // text at the buffer's end or show the text to the test hook, it is taken as it is.
    constexpr size_t CODE = 7; // "^c" and five digits
    if (!text) return 0;
    if (text_hook || farbe < 0 || farbe > 99999 || std::strlen(text) >= FONT_PRINTF_PUFFER - CODE)
        return Font_Printf(target, font, "^c%05d%s", x, y, farbe, text);
    if (!printf_pruefen(target, font, "^c")) return 0;
    markup_ausgabe(target, font, static_cast<uint16_t>(font->colour), text, x, y, farbe);
    return 1;
}

int Font_Printf_Ohne_Ausgabe(Rastport* target, FONT* font, const char* format, int x, int y, ...)
{
    if (!printf_pruefen(target, font, format)) return 0;
    (void)x;
    char puffer[FONT_PRINTF_PUFFER];
    va_list args;
    va_start(args, y);
    vformat(puffer, format, args);
    va_end(args);
    return 1;
}

namespace {

// The pen's way through a markup text without drawing. Both measures follow the
// drawer code for code: a code takes the characters it takes when drawn, the
// character after it counts once, and bold glyphs count their extra pixel, so that
// right-aligned and centred texts end where they are meant to. The fixed pitch is
// followed in a local copy; bold changes on the font as when drawing.
int messen(FONT* font, const uchar* p, bool bis_tab)
{
    int pitch = font->fixed_pitch;
    int breite = 0, breiteste = 0;

    while (*p) {
        if (*p != '^') {
            breite += zeichen_vorschub(font, *p, pitch, font->bold && !font->coverage);
            ++p;
            continue;
        }
        const Markup_Code k = markup_code(p);
        // "^z" ends the measure (and is a tab stop for the other one); the lines above
        // it still count. Measured up to a stop, a new line or a tab ends it too.
        if (k.art == 'z' || (bis_tab && (k.art == 'l' || k.art == 't')) || !k.ganz) break;
        const uchar d = k.zusatz;
        switch (k.art) {
        case 'b':
            if (d == 'b' && !font->coverage) font->bold = 1;
            if (d == 'e') font->bold = 0;
            break;
        case 'f':
            if (d == 'b') pitch = k.zahl;
            if (d == 'e') pitch = 0;
            break;
        case 'g': {
            const bool wappen = d == 'l';
            int oben = 0;
            const int s = Font_Zeichen_Ausdehnung(font, 'A', &oben);
            const int raum = leerzeichen_breite(font);
            const int bild = wappen ? -1 : bild_breite(k.handle);
            if (!bis_tab) {
                // The whole-text measure leaves room for the crest's or picture's shadow.
                if (wappen)
                    breite += s + raum + 4;
                else if (bild >= 0)
                    breite += bild + raum + 2;
            } else if (wappen) {
                breite += s + raum;
            } else if (bild >= 0) {
                breite += d == 'n' || d == 'u' ? bild + raum : 2 * (s + raum);
            }
            break;
        }
        case 'l':
            if (breite > breiteste) breiteste = breite;
            breite = 0;
            break;
        case 'p':
            if (!bis_tab) breite -= k.zahl;
            break;
        case 't':
            if (d == 'a' || d == 'l') {
                breite = k.zahl;
            } else if (d == 'r' || d == 'z') {
                const int alt = font->fixed_pitch;
                font->fixed_pitch = pitch;
                const int w = messen(font, p + 7, true);
                font->fixed_pitch = alt;
                breite = d == 'r' ? k.zahl - w : k.zahl - w / 2;
            }
            break;
        case 'x': {
            FONT* neu = Font_Handle_Font(k.handle);
            if (neu && neu->glyphs) {
                font = neu;
                pitch = neu->fixed_pitch;
            }
            break;
        }
        default: // the colour, highlight, underline and spacing codes take no room
            break;
        }
        p += k.laenge;
    }
    return breite > breiteste ? breite : breiteste;
}

} // namespace

int Font_Text_Breite(FONT* font, const char* text)
{
    if (!font || !text || !*text) return 0;
    return messen(font, reinterpret_cast<const uchar*>(text), false);
}

int Font_Text_Breite_Bis_Tab(FONT* font, const char* text)
{
    if (!font || !text || !*text) return 0;
    // Bold is only read here: measuring up to a stop leaves the font as it was.
    const int fett = font->bold;
    const int w = messen(font, reinterpret_cast<const uchar*>(text), true);
    font->bold = fett;
    return w;
}
