// TGA pictures from memory, read at every target depth the game asks for.
#include "ziel.h"

#include "gfx/rastport.h"
#include "gfx/tga.h"
#include "gfx/tga_test.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    int tiefe = 0, breite = 0, hoehe = 0;
    if (!Tga_Puffer_Groesse(daten, groesse, &tiefe, &breite, &hoehe)) return 0;
    int genommen = 0;
    // The limit keeps the buffer at 3 MiB or less, whatever size the header claims.
    if (breite > 0 && hoehe > 0 && breite <= 1024 && hoehe <= 1024) {
        // Three bytes a pixel are enough for the deepest target, 24 bits. A 6 by 4 picture gets 72
        // bytes; at 16 bits it needs 48, so the short call below offers 47.
        std::vector<uint8_t> ziel(static_cast<size_t>(breite) * static_cast<size_t>(hoehe) * 3);
        uint8_t palette[768];
        for (int t : {8, 15, 16, 24}) genommen |= Tga_Puffer_Laden(daten, groesse, ziel.data(), ziel.size(), t, palette);
        // A target one byte short must be refused, never overrun.
        Tga_Puffer_Laden(daten, groesse, ziel.data(), static_cast<size_t>(breite) * static_cast<size_t>(hoehe) * 2 - 1, 16,
                         nullptr);
    }
    // This stands outside the size check, so pictures too large or empty for the loop above still
    // reach this reader.
    if (Rastport* rp = Tga_Rastport_Aus_Puffer(daten, groesse, -1)) {
        genommen = 1;
        Rastport_Befreien(rp);
    }
    return genommen;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    uint8_t pixel8[6 * 4];
    uint16_t pixel16[6 * 4];
    uint8_t palette[768];
    for (int i = 0; i < 24; ++i) {
        pixel8[i] = static_cast<uint8_t>(i * 10);
        // The highest value is 23 * 2731 = 62813, which still fits 16 bits.
        pixel16[i] = static_cast<uint16_t>(i * 2731);
    }
    for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i % 64);
    const std::string pfad = Fuzz_Verzeichnis() + "/saat.tga";
    // Both pictures use the same path, so the first is read back before the second overwrites it.
    // A failed write only leaves out its seed.
    if (Tga_Datei_Schreiben(pfad.c_str(), pixel8, 8, 6, 4, palette, 1)) s.push_back(Fuzz_Datei_Lesen(pfad));
    if (Tga_Datei_Schreiben(pfad.c_str(), pixel16, 16, 6, 4, nullptr, 0)) s.push_back(Fuzz_Datei_Lesen(pfad));
    return s;
}

} // namespace

FUZZ_ZIEL(tga, lauf, saat)
