// Backward LZ blocks (packing method 64000).
#include "ziel.h"

#include "platform/backlz.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    static uint8_t ziel[1 << 16];
    size_t n = 0;
    const int ok = Compress_BackLZ_Unpack(daten, groesse, ziel, sizeof ziel, &n);
    // The second pass has room for only 29 bytes, so longer output meets the limit; its result is
    // dropped and ok still speaks for the first pass.
    Compress_BackLZ_Unpack(daten, groesse, ziel, 29, &n);
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Fuzz_Bytes roh;
    for (int i = 0; i < 3000; ++i) roh.push_back(static_cast<uint8_t>(i % 97 < 40 ? 'a' + i % 5 : i * 13));
    for (size_t n : {size_t{1}, size_t{50}, roh.size()}) {
        Fuzz_Bytes b(n + COMPRESS_BACKLZ_HEADER + 16);
        // The block is cut to the length the packer returns, leaving no spare bytes behind the
        // data.
        b.resize(Compress_BackLZ_Pack(roh.data(), b.data(), n, b.size()));
        s.push_back(b);
    }
    return s;
}

} // namespace

FUZZ_ZIEL(backlz, lauf, saat)
