// LZW streams (packing method 3696), as packed files and network blocks carry them.
#include "ziel.h"

#include "platform/lzw.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    static uint8_t ziel[1 << 16];
    size_t n = 0;
    const int ok = Compress_LZW_Unpack(daten, groesse, ziel, sizeof ziel, &n);
    // Again with room for only 33 bytes, so longer output meets the buffer's end; this result is
    // not returned.
    Compress_LZW_Unpack(daten, groesse, ziel, 33, &n);
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Fuzz_Bytes roh;
    // The 18-byte phrase repeats; after each 900 bytes (50 repeats) its values rise by one,
    // reaching +5.
    for (int i = 0; i < 5000; ++i) roh.push_back(static_cast<uint8_t>("Tessarol Fussball "[i % 18] + (i / 900)));
    for (size_t n : {size_t{1}, size_t{40}, roh.size()}) {
        // Leaves room for growth: one byte gets 66, then the resize cuts to the returned length.
        Fuzz_Bytes b(n * 2 + 64);
        b.resize(Compress_LZW_Pack(roh.data(), n, b.data(), b.size()));
        s.push_back(b);
    }
    return s;
}

} // namespace

FUZZ_ZIEL(lzw, lauf, saat)
