// Packing method 31: a password-protected zip archive holding one member.
#include "ziel.h"

#include "platform/zip.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    // Static, so the 65536 bytes do not lie on the stack; its size is handed over as the limit.
    static uint8_t ziel[1 << 16];
    return Compress_Zip_Unpack(daten, groesse, ziel, sizeof ziel) > 0;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Fuzz_Bytes roh;
    for (int i = 0; i < 1500; ++i) roh.push_back(static_cast<uint8_t>(i % 40 < 25 ? 'z' : i));
    // Seeds of 1 and 1500 bytes, each with 4096 bytes of room for what packing adds; a returned
    // length of 0 leaves `b` empty and adds no seed.
    for (size_t n : {size_t{1}, roh.size()}) {
        Fuzz_Bytes b(n + 4096);
        b.resize(Compress_Zip_Pack(roh.data(), b.data(), n, b.size()));
        if (!b.empty()) s.push_back(b);
    }
    return s;
}

} // namespace

FUZZ_ZIEL(zip, lauf, saat)
