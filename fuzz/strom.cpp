// The binary stream of the save game: a scrambled section with its running key and
// checksum, plain and run-length packed records, and the check bytes between module
// blocks. The stream's own bytes say what comes next, as a module's records do.
#include "ziel.h"

#include "platform/io.h"

namespace {

enum Schritt : uint8_t { ROH = 0, GEPACKT = 1, PRUEFBYTE = 2, ENDE = 3 };

int lesen(FILE* f)
{
    IO_Begin_Read_Scrambled(f);
    static uint8_t puffer[1 << 16];
    for (int i = 0; i < 64; ++i) {
        uint8_t schritt = 0;
        uint16_t n = 0;
        if (!IO_Read(f, &schritt, 1)) return 0;
        switch (schritt & 3) {
        case ROH:
            if (!IO_Read(f, &n, 2) || !IO_Read(f, puffer, n)) return 0;
            break;
        case GEPACKT:
            if (!IO_Read(f, &n, 2) || !IO_Read_Packed(f, puffer, n)) return 0;
            break;
        case PRUEFBYTE:
            if (IO_Check_Byte(f)) return 0;
            break;
        case ENDE: return IO_End_Read_Scrambled(f) == 0;
        }
    }
    return 0;
}

int schreiben(FILE* f)
{
    IO_Begin_Write_Scrambled(f);
    uint8_t daten[300];
    for (int i = 0; i < 300; ++i) daten[i] = static_cast<uint8_t>(i < 200 ? 0 : i);
    auto schritt = [&](uint8_t s, uint16_t n) {
        IO_Write(f, &s, 1);
        if (s == ROH || s == GEPACKT) IO_Write(f, &n, 2);
        if (s == ROH) IO_Write(f, daten, n);
        if (s == GEPACKT) IO_Write_Packed(f, daten, n);
        if (s == PRUEFBYTE) IO_Write_Check_Byte(f);
    };
    schritt(ROH, 12);
    schritt(GEPACKT, 300);
    schritt(PRUEFBYTE, 0);
    schritt(GEPACKT, 0);
    schritt(ROH, 0);
    schritt(PRUEFBYTE, 0);
    const uint8_t ende = ENDE;
    IO_Write(f, &ende, 1);
    IO_End_Write_Scrambled(f);
    return 1;
}

int lauf(const uint8_t* daten, size_t groesse) { return Fuzz_Strom_Lesen(daten, groesse, lesen, false); }

std::vector<Fuzz_Bytes> saat() { return {Fuzz_Strom_Schreiben(schreiben, false)}; }

} // namespace

FUZZ_ZIEL(strom, lauf, saat)
