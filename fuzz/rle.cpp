// Run-length blocks as the binary stream and the save game store them.
#include "ziel.h"

#include "platform/rle.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    Util_RLE_Raw_Length(daten, groesse);
    // A destination of a few sizes: the block's own claim must not decide what is written.
    static uint8_t ziel[1 << 16];
    const int64_t a = Util_RLE_Unpack(daten, groesse, ziel, sizeof ziel);
    Util_RLE_Unpack(daten, groesse, ziel, 17);
    Util_RLE_Unpack(daten, groesse, ziel, 0);
    return a >= 0;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Fuzz_Bytes roh;
    for (int i = 0; i < 600; ++i) roh.push_back(static_cast<uint8_t>(i < 300 ? 0 : (i % 7 < 3 ? i : 9)));
    for (size_t n : {size_t{1}, size_t{130}, roh.size()}) {
        Fuzz_Bytes b(Util_RLE_Max_Packed(n));
        b.resize(Util_RLE_Pack(roh.data(), b.data(), static_cast<uint32_t>(n)));
        s.push_back(b);
    }
    return s;
}

} // namespace

FUZZ_ZIEL(rle, lauf, saat)
