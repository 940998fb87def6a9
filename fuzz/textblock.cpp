// Running text laid out into a box: words wrapped, German words hyphenated, lines
// justified or centred and cut at the bottom. The first bytes choose box and style.
#include "ziel.h"
#include "schrift.h"

#include "gfx/textblock.h"
#include "gfx/textblock_test.h"

#include <string>

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    // The font is made on the first run and kept for later ones; if that fails, the null stays too
    // and every later run returns 0.
    static FONT* font = Fuzz_Schrift(10);
    if (!font) return 0;
    Fuzz_Eingabe e(daten, groesse);
    const int flags = e.byte() & 0xF;
    const int breite = 20 + e.byte();
    // The second byte is read only when the first is 128 or more, and abstand works the same way,
    // so the text begins after four to six bytes. A first byte of 200 and then 90 give unten 40 +
    // 10 = 50.
    const int unten = e.byte() < 128 ? 0 : 40 + e.byte() % 80;
    const int abstand = e.byte() % 2 ? -1 : e.byte() % 20;
    const std::string text = e.text();
    Rastport* ziel = Rastport_Erzeugen_Leer(300, 140, 16);
    if (!ziel) return 0;
    Textblock_Font_Setzen(font);
    Textblock_Ausgabe(ziel, font, text.c_str(), 5, 5 + breite, 12, unten, 0xFFFF, flags, abstand);
    // The obstacle outlives the drawing call, so it is cleared before returning; otherwise the
    // next run's first pass would flow around it.
    Textblock_Hindernis_Setzen(60, 20, 120, 60);
    Textblock_Ausgabe(ziel, font, text.c_str(), 5, 5 + breite, 12, unten, 0xFFFF, flags | TEXTBLOCK_TRENNEN, abstand);
    Textblock_Hindernis_Loeschen();
    Textblock_Font_Setzen(nullptr);
    Rastport_Befreien(ziel);
    return 1;
}

std::vector<Fuzz_Bytes> saat()
{
    const std::string texte[] = {
        "Der Vorstand erwartet in dieser Saison den Klassenerhalt. Die Zuschauerzahlen "
        "sind r\xFC" "ckl\xE4ufig, der Sponsorenvertrag l\xE4uft aus!",
        "#Mannschaftsaufstellungsbesprechung Vereinsmeisterschaftsendspiel ^lNeue Zeile ?",
        "Kurz. Packen, Zucker, Strecke\xA0und Br\xFC" "cke.",
    };
    std::vector<Fuzz_Bytes> s;
    uint8_t stil = 0;
    for (const std::string& t : texte) {
        // The third byte comes out as 0, 44 and 88, below 128 each time, and the 1 is odd, so
        // every seed has a four-byte head.
        Fuzz_Bytes b{stil, 180, static_cast<uint8_t>(stil * 60), 1};
        b.insert(b.end(), t.begin(), t.end());
        s.push_back(b);
        stil = static_cast<uint8_t>(stil + 5);
    }
    return s;
}

} // namespace

FUZZ_ZIEL(textblock, lauf, saat)
