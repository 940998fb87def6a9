// Markup texts as screens and names from files and peers bring them: every "^" code
// (colour, pitch, weight, tabs, new lines, font switch and inline pictures by handle,
// crests), drawn and measured, and the removal of codes from names.
#include "ziel.h"
#include "schrift.h"

#include "gfx/font_printf.h"
#include "gfx/font_printf_test.h"

#include <string>

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    static FONT* font = Fuzz_Schrift(10);
    static FONT* zweite = Fuzz_Schrift(14);
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    Rastport* ziel = Rastport_Erzeugen_Leer(220, 120, 16);
    Rastport* bild = Rastport_Erzeugen_Leer(6, 5, 16);
    if (!ziel || !bild || !font || !zweite) {
        Rastport_Befreien(ziel);
        Rastport_Befreien(bild);
        return 0;
    }
    // Handles 1 and 2 as the screens register them; a text may name any number.
    const uint32_t h_font = Font_Handle_Font_Anmelden(zweite);
    const uint32_t h_bild = Font_Handle_Bild_Anmelden(bild);
    font->bold = 0;
    font->fixed_pitch = 0;
    Font_Markup_Ausgabe(ziel, font, 0xF800, text.c_str(), 4, 16);
    Font_Text_Breite(font, text.c_str());
    Font_Text_Breite_Bis_Tab(font, text.c_str());
    Font_Name_Ohne_Codes(text.c_str());
    std::string kopie = text;
    Font_Codes_Entfernen(kopie.data());
    Font_Handle_Abmelden(h_font);
    // A picture drawn with the keep flag "l" is freed by the drawer, which drops its handle.
    if (Font_Handle_Bild(h_bild)) {
        Font_Handle_Abmelden(h_bild);
        Rastport_Befreien(bild);
    }
    Rastport_Befreien(ziel);
    return 1;
}

std::vector<Fuzz_Bytes> saat()
{
    char probe[200];
    std::snprintf(probe, sizeof probe, "vor^x00%08xnach^g1k  %08xweiter", 1u, 2u);
    const std::string texte[] = {
        "^c31000Kredit^c00000 getilgt^l^tl0040zwei^tr0100rechts^tz0150mitte",
        "^bbFett^be ^fb0009123.45^fe ^ubUnter^ue ^ic02016fest^y    ^z0012Ende^p0003^s",
        "^c65280^tl0000X:%#3d^tl0035Y:%#3d",
        "^gll0012 SV Kesselbach ^hbhell^he",
        probe,
    };
    std::vector<Fuzz_Bytes> s;
    for (const std::string& t : texte) s.emplace_back(t.begin(), t.end());
    return s;
}

} // namespace

FUZZ_ZIEL(markup, lauf, saat)
