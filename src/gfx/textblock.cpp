#include "gfx/textblock.h"
#include "gfx/textblock_test.h"

#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/rastport.h"
#include "os/os_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using uchar = unsigned char;

// One layout at a time: a block is laid out completely inside one call.
struct Zustand {
    FONT* font = nullptr;
    int hoehe = 0;      // the glyph strip's height
    int vorschub = 0;   // line advance
    int16_t y = 0;      // current baseline
    int16_t start_y = 0;
    int links = 0;
    int rechts = 0;     // the box's right edge, for centring
    int flags = 0;
    bool unten_gesetzt = false;
    int unten = 0;      // bottom + ascent
    char zeile[TEXTBLOCK_ZEILE] = {};
    int woerter = 0;
    int enden[TEXTBLOCK_WOERTER] = {};
    bool hindernis = false;
    int h_links = 0, h_oben = 0, h_rechts = 0, h_unten = 0;
};
Zustand z;

// Never split, compared letter by letter with A to Z taken without regard to case.
const char* const CLUSTER[] = {"sch", "ch",  "sp",  "bl",  "pl",  "fl",  "gl",  "cl",  "kl",  "phl", "br", "pr",
                               "dr",  "tr",  "fr",  "vr",  "gr",  "cr",  "kr",  "phr", "str", "thr", "th", "gn",
                               "kn",  "chp", "chr", "üb"_cp, "ver", "st", " !", " ?", " %", "Ver"};

uchar klein(uchar c) { return c >= 'A' && c <= 'Z' ? static_cast<uchar>(c - 'A' + 'a') : c; }

bool cluster_bei(const char* word, int j, const char* cluster, int* laenge)
{
    const uchar* w = reinterpret_cast<const uchar*>(word + j);
    const uchar* c = reinterpret_cast<const uchar*>(cluster);
    int i = 0;
    for (; c[i]; ++i)
        if (!w[i] || klein(w[i]) != klein(c[i])) return false;
    *laenge = i;
    return true;
}

void zeile_bereich(int breite, int* start, int* w)
{
    *start = z.links;
    *w = breite;
    if (!z.hindernis || z.y < z.h_oben || z.y > z.h_unten) return;
    const int links_breite = z.h_links - z.links;
    const int rechts_breite = breite - (z.h_rechts - z.links);
    if (links_breite > rechts_breite) {
        *w = links_breite;
    } else {
        *start = z.h_rechts;
        *w = rechts_breite;
    }
}

void zeile_zeichnen(Rastport* target, int start, uint16_t colour)
{
    if (z.flags & TEXTBLOCK_ZENTRIERT)
        Textblock_Zeile_Zentriert(target, z.zeile, start, z.rechts, z.y, colour);
    else
        Textblock_Zeile_Ausgeben(target, z.zeile, start, z.y, colour);
}

// The pending line with `extra` pixels spread over its gaps: each gap keeps its space and
// takes its share as a step of the pen, so no gap is wider than another by more than a
// pixel (whole spaces put into the first gaps would double some and leave the rest).
std::string gedehnt(int extra)
{
    const int luecken = z.woerter - 1;
    const int laenge = static_cast<int>(std::strlen(z.zeile));
    std::string s;
    int von = 0;
    for (int i = 0; i < luecken; ++i) {
        const int bis = std::clamp(z.enden[i] + 1, von, laenge);
        s.append(z.zeile + von, z.zeile + bis);
        const int schritt = std::min(extra * (i + 1) / luecken - extra * i / luecken, 9999);
        if (schritt > 0) {
            char code[16];
            std::snprintf(code, sizeof code, "^ta%04d", schritt);
            s += code;
        }
        von = bis;
    }
    s += z.zeile + von;
    return s;
}

bool unten_erreicht() { return z.unten_gesetzt && z.y + z.hoehe > z.unten; }

void zeile_leeren()
{
    z.zeile[0] = 0;
    z.woerter = 0;
}

void vorschieben()
{
    z.y = static_cast<int16_t>(z.y + z.vorschub);
    if ((z.flags & TEXTBLOCK_NACH_OBEN) && z.y > 93) z.y = static_cast<int16_t>(z.y - 7);
}

int breite_von(const char* text) { return Textblock_Breite(text, static_cast<int>(std::strlen(text))); }

// Ends a full line: justified when asked, drawn unless it lies below the bottom. false
// when the bottom was reached (the rest of the block is not drawn).
bool volle_zeile_beenden(Rastport* target, int breite, uint16_t colour)
{
    int start = 0, w = 0;
    zeile_bereich(breite, &start, &w);
    // Justified, a full line ends 3 pixels before the box's width.
    const int natuerlich = breite_von(z.zeile);
    const int extra = (z.flags & TEXTBLOCK_BLOCKSATZ) && z.woerter > 1 ? std::max(0, w - 3 - natuerlich) : 0;
    if (unten_erreicht()) {
        zeile_leeren();
        return false;
    }
    if (natuerlich <= w + 2) {
        const std::string zeile = extra > 0 ? gedehnt(extra) : std::string();
        // A line too long for the printer with its steps goes as it stands.
        if (zeile.empty() || zeile.size() >= static_cast<size_t>(FONT_PRINTF_PUFFER)) {
            zeile_zeichnen(target, start, colour);
        } else {
            const bool mitte = z.flags & TEXTBLOCK_ZENTRIERT;
            const int x = mitte ? ((start + z.rechts) >> 1) - ((natuerlich + extra) >> 1) : start;
            Textblock_Zeile_Ausgeben(target, zeile.c_str(), x, z.y, colour);
        }
    }
    vorschieben();
    zeile_leeren();
    return true;
}

// Appends text (n characters) to the pending line, after a space when the line holds
// words; false when the line buffer cannot take it.
bool anhaengen(const char* text, int n)
{
    const int laenge = static_cast<int>(std::strlen(z.zeile));
    const int mit = laenge > 0 ? 1 : 0;
    if (laenge + mit + n > TEXTBLOCK_ZEILE - 1 || z.woerter >= TEXTBLOCK_WOERTER) return false;
    if (mit) z.zeile[laenge] = ' ';
    std::memcpy(z.zeile + laenge + mit, text, static_cast<size_t>(n));
    z.zeile[laenge + mit + n] = 0;
    z.enden[z.woerter++] = laenge + mit + n;
    return true;
}

void wort_hinzufuegen(Rastport* target, const char* word, int breite, uint16_t colour)
{
    char rest[TEXTBLOCK_WORT];
    size_t n = 0;
    for (; word[n] && n < TEXTBLOCK_WORT - 1; ++n) rest[n] = word[n];
    rest[n] = 0;
    char* r = rest;
    char probe[TEXTBLOCK_ZEILE + TEXTBLOCK_WORT + 2];
    for (;;) {
        int start = 0, w = 0;
        zeile_bereich(breite, &start, &w);
        const int laenge = static_cast<int>(std::strlen(z.zeile));
        const int rl = static_cast<int>(std::strlen(r));

        // 1, 2: the word joins the line when the line with it fits.
        if (laenge > 0) {
            std::memcpy(probe, z.zeile, static_cast<size_t>(laenge));
            probe[laenge] = ' ';
            std::memcpy(probe + laenge + 1, r, static_cast<size_t>(rl) + 1);
        } else {
            std::memcpy(probe, r, static_cast<size_t>(rl) + 1);
        }
        const bool platz = laenge + (laenge > 0) + rl <= TEXTBLOCK_ZEILE - 1 && z.woerter < TEXTBLOCK_WOERTER;
        if (platz && breite_von(probe) <= w - 4) {
            anhaengen(r, rl);
            return;
        }
        if (rl == 0) {
            // An empty word that does not fit: the line is full.
            if (laenge > 0) volle_zeile_beenden(target, breite, colour);
            return;
        }

        // 3: hyphenate.
        int k = -1;
        if ((z.flags & TEXTBLOCK_TRENNEN) && platz &&
            Textblock_Trennstelle_Suchen(r, w - 8, breite_von(z.zeile), &k)) {
            if (anhaengen(r, k + 1)) {
                const int l = static_cast<int>(std::strlen(z.zeile));
                if (z.zeile[l - 1] != '-' && l < TEXTBLOCK_ZEILE - 1) {
                    z.zeile[l] = '-';
                    z.zeile[l + 1] = 0;
                    z.enden[z.woerter - 1] = l + 1;
                }
                r += k + 1;
                if (!volle_zeile_beenden(target, breite, colour)) return;
                continue;
            }
        }

        // 4: a line with words ends before the word; an empty line takes the word's
        // first half and more.
        if (laenge > 0) {
            if (!volle_zeile_beenden(target, breite, colour)) return;
            continue;
        }
        const int schnitt = rl / 2 + 1;
        anhaengen(r, schnitt);
        const int l = static_cast<int>(std::strlen(z.zeile));
        if (l < TEXTBLOCK_ZEILE - 1) {
            z.zeile[l] = '-';
            z.zeile[l + 1] = 0;
        }
        r += schnitt;
        if (!volle_zeile_beenden(target, breite, colour)) return;
        if (!*r) return;
    }
}

void zeile_beenden(Rastport* target, int breite, uint16_t colour)
{
    int start = 0, w = 0;
    zeile_bereich(breite, &start, &w);
    if (!unten_erreicht()) {
        zeile_zeichnen(target, start, colour);
        vorschieben();
    }
    zeile_leeren();
}

} // namespace

int Textblock_Ist_Vokal(unsigned char c)
{
    static const char* const vokale = "AEIOUaeiouäöüÄÖÜy"_cp;
    return c && std::strchr(vokale, c) != nullptr;
}

int Textblock_Hat_Vokal(const char* text, int n)
{
    if (!text) return 0;
    for (int i = 0; i < n && text[i]; ++i)
        if (Textblock_Ist_Vokal(static_cast<uchar>(text[i]))) return 1;
    return 0;
}

int Textblock_Trennung_Erlaubt(const char* word, int position)
{
    for (int j = position; j >= 0; --j) {
        for (const char* c : CLUSTER) {
            int laenge = 0;
            if (cluster_bei(word, j, c, &laenge) && j + laenge - 1 > position) return 0;
        }
        if (Textblock_Ist_Vokal(static_cast<uchar>(word[j]))) return 1;
    }
    return 1;
}

int Textblock_Trennstelle_Pruefen(const char* word, int position, int last)
{
    if (!word || position < 0) return 0;
    const int erster = position + 1;
    const int zweiter = last - position;
    if (erster < 2 || zweiter < 2) return 0;
    if (!Textblock_Hat_Vokal(word, erster) || !Textblock_Hat_Vokal(word + position + 1, zweiter)) return 0;
    if (position != 0 && Textblock_Ist_Vokal(static_cast<uchar>(word[position + 1]))) return 0;
    return Textblock_Trennung_Erlaubt(word, position);
}

int Textblock_Trennstelle_Suchen(char* word, int max_width, int used, int* position)
{
    if (!word || !*word) return 0;
    const int n = static_cast<int>(std::strlen(word));
    int last = n - 1;
    for (int k = n - 1; k >= 0; --k) {
        if (!Textblock_Trennstelle_Pruefen(word, k, last)) continue;
        if (used + Textblock_Breite(word, k + 1) < max_width) {
            if (word[k] == 'c' && word[k + 1] == 'k') word[k] = 'k';
            if (position) *position = k;
            return 1;
        }
        last = k;
    }
    return 0;
}

int Textblock_Breite(const char* text, int n)
{
    if (!text || n <= 0 || !z.font) return 0;
    char kopie[TEXTBLOCK_ZEILE + TEXTBLOCK_WORT + 2];
    int i = 0;
    for (; i < n && text[i] && i < static_cast<int>(sizeof kopie) - 1; ++i) kopie[i] = text[i];
    kopie[i] = 0;
    return Font_Text_Breite_Bis_Tab(z.font, kopie);
}

void Textblock_Zeile_Ausgeben(Rastport* target, const char* line, int x, int baseline, uint16_t colour)
{
    if (!line || !*line) return;
    Font_Printf(target, z.font, "^c%05d", 0, 0, colour);
    // The line is the text itself: a "%" in a name or a news item prints as it stands.
    Font_Printf(target, z.font, "%s", x, baseline, line);
}

void Textblock_Zeile_Zentriert(Rastport* target, const char* line, int start_x, int right_x, int baseline,
                               uint16_t colour)
{
    const int w = Font_Text_Breite_Bis_Tab(z.font, line);
    Textblock_Zeile_Ausgeben(target, line, ((start_x + right_x) >> 1) - (w >> 1), baseline, colour);
}

void Textblock_Hindernis_Setzen(int left_x, int top, int right_x, int bottom)
{
    z.hindernis = true;
    z.h_links = left_x;
    z.h_oben = top;
    z.h_rechts = right_x;
    z.h_unten = bottom;
}

void Textblock_Hindernis_Loeschen() { z.hindernis = false; }

void Textblock_Font_Setzen(FONT* font) { z.font = font; }

int16_t Textblock_Wort(Rastport* target, const char* word, int width, int left_x, int start_y, int mode, int flags,
                       uint16_t colour, int line_spacing)
{
    (void)line_spacing;
    if (mode == 1) {
        z.flags = flags & 0xFF;
        z.links = left_x;
        z.y = static_cast<int16_t>(start_y);
        z.start_y = z.y;
        zeile_leeren();
    } else if (mode == 0) {
        if (word) wort_hinzufuegen(target, word, width, colour);
    } else if (mode == 2) {
        zeile_beenden(target, width, colour);
    }
    return z.y;
}

void Textblock_Absatz(Rastport* target, const char* text, int width, uint16_t colour, int line_spacing)
{
    if (!text) return;
    const uchar* p = reinterpret_cast<const uchar*>(text);
    char wort[TEXTBLOCK_WORT];
    while (*p) {
        int n = 0;
        // A word ends at a space (but " !" and " ?" stay with it), a non-breaking
        // space, "^l" or a carriage return; a word longer than the buffer is ended there.
        while (*p && n < TEXTBLOCK_WORT - 1) {
            if (*p == ' ' && p[1] != '!' && p[1] != '?') break;
            if (*p == 0xA0 || *p == '\r' || (*p == '^' && p[1] == 'l')) break;
            wort[n++] = static_cast<char>(*p++);
        }
        wort[n] = 0;
        Textblock_Wort(target, wort, width, z.links, z.y, 0, z.flags, colour, line_spacing);
        if (*p == '^' && p[1] == 'l') {
            p += 2;
            Textblock_Wort(target, nullptr, width, z.links, z.y, 2, z.flags, colour, line_spacing);
        } else if (*p == ' ' || *p == 0xA0 || *p == '\r') {
            ++p;
        }
    }
}

int16_t Textblock_Ausgabe(Rastport* target, FONT* font, const char* text, int left_x, int right_x, int top_y,
                          int bottom_y, uint16_t colour, int flags, int line_spacing)
{
    if (!font || !font->glyphs || !text) return static_cast<int16_t>(top_y);
    z.font = font;
    z.hoehe = font->glyphs->height;
    z.vorschub = line_spacing == -1 ? z.hoehe - 1 : line_spacing;
    z.unten_gesetzt = bottom_y > 0;
    z.unten = bottom_y + font->ascent;
    z.rechts = right_x;
    if (*text == '#') {
        flags &= ~TEXTBLOCK_ZENTRIERT;
        ++text;
    }
    const int breite = right_x - left_x - 2;
    Textblock_Wort(target, nullptr, breite, left_x, top_y + font->ascent, 1, flags, colour, line_spacing);
    Textblock_Absatz(target, text, breite, colour, line_spacing);
    return Textblock_Wort(target, nullptr, breite, left_x, z.y, 2, flags, colour, line_spacing);
}
