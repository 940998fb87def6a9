// Fonts in their stored form (a font file, or the body of a resource font entry): a
// loaded font is measured and draws markup text, plain and as shadow text.
#include "ziel.h"

#include "gfx/font.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "platform/w32_memory.h"
#include "gfx/font_printf_test.h"

namespace {

// Every code that moves the pen or the line, and characters up to 255.
constexpr const char* PROBE = "Ab^bbCd^be ^fb0009123.4,5^fe ^c31000rot^c00000^l^tl0040zwei^tr0100rechts^tz0150mitte"
                              "^ubunter^ue^z0012\xE4\xF6\xFC\xDF\xFF ~^ic02016fest^y    Ende";

int lauf(const uint8_t* daten, size_t groesse)
{
    FONT* font = Font_Lesen_Speicher(daten, groesse, nullptr);
    if (!font) return 0;
    Font_Groesse(font);
    int oben = 0;
    Font_Zeichen_Ausdehnung(font, 'A', &oben);
    Font_Zeichen_Breite(font, 'W');
    Font_Text_Breite(font, PROBE);
    Font_Text_Breite_Bis_Tab(font, PROBE);
    Rastport* ziel = Rastport_Erzeugen_Leer(160, 80, 16);
    if (ziel) {
        const uint32_t handle = Font_Handle_Font_Anmelden(font);
        char wechsel[64];
        std::snprintf(wechsel, sizeof wechsel, "vor^xff%08xnach^l", handle);
        Font_Markup_Ausgabe(ziel, font, 0xFFFF, PROBE, 5, 20);
        Font_Markup_Ausgabe(ziel, font, 0xFFFF, wechsel, 5, 40);
        Font_Handle_Abmelden(handle);
        Gfx_Text_Schatten_Printf(ziel, font, "%s", 10, 30, "Schatten");
        Gfx_Textcache_Leeren();
        Rastport_Befreien(ziel);
    }
    Font_Befreien(font);
    return 1;
}

// A small font as the data kit makes them: glyph columns side by side in one strip.
FONT* probe_font(int tiefe, bool extra, bool abdeckung)
{
    FONT* font = Font_Erzeugen();
    const int hoehe = 9;
    int x = 0;
    for (int c = 32; c < 128; ++c) {
        const int w = c == ' ' ? 3 : 2 + c % 4;
        font->x_offset[c - 32] = x;
        font->width[c - 32] = w;
        x += w;
    }
    font->ascent = 7;
    font->spacing = 1;
    font->coverage = abdeckung ? 1 : 0;
    font->colour = 0xFFFF;
    for (int i = 0; i < 768; ++i) font->palette[i] = static_cast<uint8_t>(i % 64);
    font->glyphs = Rastport_Erzeugen_Leer(x, hoehe, tiefe);
    auto* px = static_cast<uint8_t*>(font->glyphs->bitmap->pixels);
    for (uint32_t i = 0; i < font->glyphs->bitmap->raw_size; ++i) px[i] = static_cast<uint8_t>(i % 7 == 0 ? 200 : 0);
    if (extra) {
        font->extra_table = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(FONT_EXTRA_GROESSE, nullptr, 0));
        font->extra_table['i' - 32] = 1;
    }
    return font;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    struct Art {
        int tiefe;
        bool extra, abdeckung;
    };
    for (Art a : {Art{16, false, false}, Art{8, true, false}, Art{8, false, true}}) {
        FONT* font = probe_font(a.tiefe, a.extra, a.abdeckung);
        Fuzz_Bytes b(static_cast<size_t>(Font_Groesse(font)));
        b.resize(Font_Schreiben_Speicher(font, b.data(), b.size()));
        s.push_back(b);
        Font_Befreien(font);
    }
    return s;
}

} // namespace

FUZZ_ZIEL(font, lauf, saat)
