/*
 * Reads, writes, measures and draws bitmap fonts and keeps the table of loaded ones. Both readers
 * go through the stored form in order, signature, record, optional extra-advance table, glyph
 * strip, and then check the metrics; a failure on the way frees the whole font. The drawer and the
 * measures rely on that check and do not repeat it for each glyph. The table is filled all or
 * nothing and owns its fonts, so pointers fetched from it hold only until Font_Alle_Befreien.
 */
#include "gfx/font.h"
#include "gfx/font_test.h"

#include "gfx/blit.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "platform/msg.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr char MAGIC[4] = {'F', 'O', 'N', 'T'};

// Slots below anzahl_geladen hold fonts and the rest are null; the loader relies on this when it
// tests a slot it did not fill.
FONT* tabelle[FONT_ANZAHL];
int geladen = 0;
int anzahl_geladen = 0;

const void* owner_font() { return reinterpret_cast<const void*>(&Font_Erzeugen); }

// A stored font whose glyphs leave the strip, or whose metrics are beyond any line of
// text, is damaged: drawing, measuring and placing lines through it would run wild
// (line tops and text widths are computed in int from these numbers).
constexpr int FONT_MAX_MASS = 4096;

bool im_mass(long long v, long long lo) { return v >= lo && v <= FONT_MAX_MASS; }

bool masse_passen(const FONT* font)
{
    const Rastport* strip = font->glyphs;
    bool ok = strip && strip->width >= 0 && im_mass(strip->height, 1);
    // The ascent puts the baseline inside the strip, whose height is the line height.
    ok = ok && font->ascent >= 0 && font->ascent <= strip->height;
    // Spacing may be negative, which draws glyphs closer together; a fixed pitch of 0 means
    // proportional text.
    ok = ok && im_mass(font->spacing, -FONT_MAX_MASS) && im_mass(font->fixed_pitch, 0);
    // Only characters 32..255 have glyphs.
    for (int i = 0; ok && i < 256 - 32; ++i) {
        // 64-bit values keep x + w from wrapping on a damaged offset. A glyph of width 0 draws
        // nothing, so its offset does not matter.
        const long long x = font->x_offset[i], w = font->width[i];
        ok = im_mass(w, 0) && (w == 0 || (x >= 0 && x + w <= strip->width));
    }
    if (!ok) Msg_Debug("Font_Lesen: Font-Masse ungueltig, Font abgelehnt");
    return ok;
}

// Width of glyph i including its extra advance.
int glyph_breite(const FONT* font, int i)
{
    int w = font->width[i];
    // The entries are unsigned bytes, so they can only widen a glyph. Callers pass c - 32, which
    // reaches just the first 224 of them.
    if (font->extra_table) w += font->extra_table[i];
    return w;
}

} // namespace

FONT* Font_Erzeugen()
{
    void* p = W32_Memory_H_Alloc_Fill(sizeof(FONT), owner_font(), 0);
    if (!p) return nullptr;
    // The empty braces zero the record and null both pointers, so Font_Befreien can take a font
    // abandoned at any stage of reading.
    return new (p) FONT{};
}

// Returns null so that a caller can free and clear a slot, or free and report failure, in one
// statement.
FONT* Font_Befreien(FONT* font)
{
    if (!font) return nullptr;
    Rastport_Befreien(font->glyphs);
    if (font->extra_table) W32_Memory_H_Free(font->extra_table);
    font->~FONT();
    W32_Memory_H_Free(font);
    return nullptr;
}

FONT* Font_Lesen_Speicher(const void* data, size_t size, size_t* used)
{
    if (used) *used = 0;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    // The size is tested before the signature is compared, so short data is not read past its end.
    if (!p || size < 4 + sizeof(FONT_Satz) || std::memcmp(p, MAGIC, 4) != 0) return nullptr;
    FONT* font = Font_Erzeugen();
    if (!font) return nullptr;
    size_t pos = 4;
    // Only the packed record is overwritten; the two pointers behind it in FONT stay null until
    // their parts are read.
    std::memcpy(static_cast<FONT_Satz*>(font), p + pos, sizeof(FONT_Satz));
    pos += sizeof(FONT_Satz);
    if (font->extra_advance) {
        // The subtraction cannot wrap, since size was found to be at least pos (3,128 bytes)
        // above.
        if (size - pos < FONT_EXTRA_GROESSE) return Font_Befreien(font);
        font->extra_table = static_cast<uint8_t*>(W32_Memory_H_Alloc(FONT_EXTRA_GROESSE, owner_font()));
        // Without the table the strip cannot be found behind it: the font fails whole.
        if (!font->extra_table) return Font_Befreien(font);
        std::memcpy(font->extra_table, p + pos, FONT_EXTRA_GROESSE);
        pos += FONT_EXTRA_GROESSE;
    }
    size_t strip_bytes = 0;
    font->glyphs = Rastport_Lesen_Speicher(p + pos, size - pos, &strip_bytes);
    if (!font->glyphs || !masse_passen(font)) return Font_Befreien(font);
    if (used) *used = pos + strip_bytes;
    return font;
}

// Reads from the file's current position. On failure the position stays wherever reading stopped,
// so a caller who wants to go on must seek.
FONT* Font_Lesen(int file)
{
    char m[4];
    if (file < 0 || W32_File_Read(m, 1, 4, file) != 4 || std::memcmp(m, MAGIC, 4) != 0) return nullptr;
    FONT* font = Font_Erzeugen();
    if (!font) return nullptr;
    if (W32_File_Read(static_cast<FONT_Satz*>(font), 1, sizeof(FONT_Satz), file) != sizeof(FONT_Satz))
        return Font_Befreien(font);
    if (font->extra_advance) {
        font->extra_table = static_cast<uint8_t*>(W32_Memory_H_Alloc(FONT_EXTRA_GROESSE, owner_font()));
        if (!font->extra_table || W32_File_Read(font->extra_table, 1, FONT_EXTRA_GROESSE, file) != FONT_EXTRA_GROESSE)
            return Font_Befreien(font);
    }
    font->glyphs = Rastport_Lesen(file);
    if (!font->glyphs || !masse_passen(font)) return Font_Befreien(font);
    return font;
}

int Font_Groesse(const FONT* font)
{
    if (!font) return 0;
    // Counts the table by its pointer, as the writers do, and not by the record's extra_advance.
    int n = 4 + static_cast<int>(sizeof(FONT_Satz)) + Rastport_Groesse(font->glyphs);
    if (font->extra_table) n += static_cast<int>(FONT_EXTRA_GROESSE);
    return n;
}

size_t Font_Schreiben_Speicher(const FONT* font, void* out, size_t capacity)
{
    if (!font || !font->glyphs || !out) return 0;
    const size_t kopf = 4 + sizeof(FONT_Satz) + (font->extra_table ? FONT_EXTRA_GROESSE : 0);
    if (capacity < kopf) return 0;
    uint8_t* p = static_cast<uint8_t*>(out);
    // Copies the record alone. Both flags are then set from what the font really holds, because a
    // reader uses extra_advance to decide whether the table comes before the strip.
    FONT_Satz satz = *font;
    satz.extra_advance = font->extra_table ? 1 : 0;
    satz.strip = 1;
    std::memcpy(p, MAGIC, 4);
    std::memcpy(p + 4, &satz, sizeof satz);
    if (font->extra_table) std::memcpy(p + 4 + sizeof satz, font->extra_table, FONT_EXTRA_GROESSE);
    // The strip gets only the space left behind the header. When it does not fit, 0 is returned
    // although out already holds the header.
    const size_t n = Rastport_Schreiben_Speicher(font->glyphs, p + kopf, capacity - kopf);
    return n ? kopf + n : 0;
}

int Font_Schreiben(int file, const FONT* font)
{
    if (!font || file < 0) return 0;
    FONT_Satz satz = *font;
    satz.extra_advance = font->extra_table ? 1 : 0;
    satz.strip = font->glyphs ? 1 : 0;
    // A failed write leaves the parts already written in the file.
    if (W32_File_Write(MAGIC, 1, 4, file) != 4 || W32_File_Write(&satz, 1, sizeof satz, file) != sizeof satz)
        return 0;
    if (font->extra_table && W32_File_Write(font->extra_table, 1, FONT_EXTRA_GROESSE, file) != FONT_EXTRA_GROESSE)
        return 0;
    return Rastport_Schreiben(file, font->glyphs);
}

// The proportional advance: fixed pitch and the extra bold pixel are left out.
int Font_Zeichen_Breite(const FONT* font, unsigned char c)
{
    if (!font || c < 32) return 0;
    return font->spacing + glyph_breite(font, c - 32);
}

int Font_Zelle(const FONT* font, int pitch, unsigned char c)
{
    if (!font || pitch <= 0 || c < 32 || c == '.' || c == ',') return 0;
    int ziffer = 0;
    // Figures are measured with their spacing, so the widest advance among them sets the cell.
    for (unsigned char d = '0'; d <= '9'; ++d) ziffer = std::max(ziffer, font->spacing + glyph_breite(font, d - 32));
    // A font without figures has nothing to measure the cell by: it keeps the cell given.
    if (ziffer <= 0) return pitch;
    const int eigen = font->spacing + glyph_breite(font, c - 32);
    // With pitch 12 and a widest figure of 7, a figure gets a cell of 8, a letter advancing 10
    // gets 10, and one advancing 14 is held to 12.
    return std::min(pitch, std::max(ziffer + 1, eigen));
}

int Font_Glyphen_Zeichnen(Rastport* target, FONT* font, const char* text, int* x, int y)
{
    if (!target || !font || !text || !x || !*text || !font->glyphs) return 0;
    // Coverage fonts are not drawn bold. This changes the font itself, so bold stays off for later
    // callers too.
    if (font->coverage) font->bold = 0;
    // The glyph run's own copy of its preset: the shared presets stay as they are for
    // every other caller, whatever colour the last text had.
    Blit_Parameter eigene;
    // Coverage takes precedence over keyed. Only a keyed font draws in its strip's own colours;
    // the other two kinds take the font's colour.
    if (font->coverage) {
        eigene = *Blit_Preset[3];
        eigene.colour = static_cast<uint16_t>(font->colour);
    } else if (font->keyed) {
        eigene = *Blit_Preset[1];
    } else {
        eigene = *Blit_Preset[4];
        eigene.colour = static_cast<uint16_t>(font->colour);
        eigene.level = 0;
    }
    const Blit_Parameter* preset = &eigene;
    const int hoehe = font->glyphs->height;
    // A run wholly above or below the target has every glyph clipped away: the pen
    // moves on as always, nothing is drawn.
    const long long unten = static_cast<long long>(y) + hoehe;
    // Nor is anything drawn on a screen nobody can see (a headless season): the pen and
    // the codes go on as they would.
    const bool sichtbar =
        hoehe > 0 && y < target->height && unten > 0 && !(target == Screen_Rastport && W32_Win_Bilder_Ungesehen());
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    int n = 0;
    // The '^' itself is not consumed: "Tor^x" returns 3, and the caller deals with the code at
    // that index.
    for (; s[n] && s[n] != '^'; ++n) {
        const unsigned char c = s[n];
        // Control characters count as consumed but neither draw nor move the pen.
        if (c < 32) continue;
        const int i = c - 32;
        const int w = glyph_breite(font, i);
        const int zelle = Font_Zelle(font, font->fixed_pitch, c);
        int einzug = 0;
        // Halving each width separately decides the rounding: a glyph of 5 in a cell of 8 starts 4
        // - 2 = 2 columns in.
        if (zelle && w < zelle) einzug = zelle / 2 - w / 2;
        if (sichtbar) {
            Blit_Draw(font->glyphs, font->x_offset[i], 0, font->width[i], hoehe, target, *x + einzug, y, preset);
            // Bold is the same glyph drawn again one pixel to the right; the advance below grows
            // by that pixel.
            if (font->bold)
                Blit_Draw(font->glyphs, font->x_offset[i], 0, font->width[i], hoehe, target, *x + einzug + 1, y, preset);
        }
        const int fett = font->bold ? 1 : 0;
        if (zelle)
            *x += zelle + fett;
        else
            *x += font->spacing + w + fett;
    }
    return n;
}

// Scans the glyph's columns for the first and last row with a non-zero pixel and returns a height
// with a margin. Ink in rows 3 to 12 gives top 1 and height 15, thus rows 1 to 15. A blank or
// missing glyph gives top -2 and height 6.
int Font_Zeichen_Ausdehnung(const FONT* font, unsigned char c, int* top)
{
    int erste = -1, letzte = 0;
    if (font && c >= 32 && font->glyphs && font->glyphs->bitmap && font->glyphs->bitmap->pixels) {
        const Rastport* rp = font->glyphs;
        const Bitmap* bm = rp->bitmap;
        const int i = c - 32;
        const int x0 = font->x_offset[i] < 0 ? 0 : font->x_offset[i];
        int x1 = font->x_offset[i] + font->width[i];
        if (x1 > bm->width) x1 = bm->width;
        for (int row = 0; row < bm->height; ++row) {
            bool gesetzt = false;
            for (int col = x0; col < x1 && !gesetzt; ++col) {
                const size_t k = static_cast<size_t>(row) * bm->width + col;
                if (bm->depth == 8)
                    gesetzt = static_cast<const uint8_t*>(bm->pixels)[k] != 0;
                else
                    gesetzt = static_cast<const uint16_t*>(bm->pixels)[k] != 0;
            }
            if (gesetzt) {
                if (erste < 0) erste = row;
                letzte = row;
            }
        }
    }
    if (erste < 0) erste = letzte = 0;
    if (top) *top = erste - 2;
    return letzte - erste + 6;
}

int Font_Alle_Laden(int resdatei, int first, int count)
{
    // A second call loads nothing and returns 1, whatever file or range it names; the old fonts
    // must be freed first.
    if (geladen || count == 0) return geladen;
    if (count < 0 || count > FONT_ANZAHL) {
        Msg_Debug("Font_Alle_Laden: %d Fonts passen nicht in die Tabelle", count);
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        // Only a font entry may be taken for a font: another type loads another object.
        int typ = -1;
        Resf_Eintrag_Suchen(resdatei, first + i, &typ);
        // An entry of another type leaves the slot null and so ends in the failure branch below.
        if (typ == RESF_TYP_FONT)
            tabelle[i] = static_cast<FONT*>(Resf_Laden(resdatei, first + i, W32_Win_Display.depth, nullptr));
        if (!tabelle[i]) {
            Msg_Debug("Font_Alle_Laden: Font %d nicht ladbar", first + i);
            // Undoes the fonts loaded so far, so that the table is left empty and a later call can
            // try again.
            for (int j = 0; j < i; ++j) tabelle[j] = Font_Befreien(tabelle[j]);
            geladen = 0;
            anzahl_geladen = 0;
            return 0;
        }
    }
    anzahl_geladen = count;
    geladen = 1;
    return 1;
}

// Clears each slot as it frees it. A repeated call does nothing, and Font_Alle_Laden may be called
// again afterwards.
void Font_Alle_Befreien()
{
    for (int i = 0; i < anzahl_geladen; ++i) tabelle[i] = Font_Befreien(tabelle[i]);
    anzahl_geladen = 0;
    geladen = 0;
}

// Takes the position in the table, not the resource number: slot n holds entry first + n. The font
// remains the table's and must not be freed by the caller.
FONT* Font_Tabelle_Holen(int n)
{
    if (n < 0 || n >= anzahl_geladen) {
        Msg_Debug("Util_Get_Font: Font %d nicht geladen", n);
        return nullptr;
    }
    return tabelle[n];
}

int Font_Anzahl_Geladen() { return anzahl_geladen; }
