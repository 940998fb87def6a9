// The packing dispatcher: a block and the method it names (zlib, zip, LZW, backward LZ,
// unknown), and the packed memory blocks of the table archive.
#include "ziel.h"

#include "platform/compress.h"
#include "platform/util.h"
#include "platform/w32_memory.h"

namespace {

// The order is part of the input format, since byte 0 modulo 5 is the index. The unknown method 7
// has to stay last: saat packs with the first four entries only.
constexpr int METHODEN[] = {COMPRESS_ZLIB, COMPRESS_ZIP, COMPRESS_LZW, COMPRESS_BACKLZ, 7};

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1) return 0;
    const int methode = METHODEN[daten[0] % 5];
    const uint8_t* block = daten + 1;
    const size_t n = groesse - 1;
    static uint8_t ziel[1 << 16];
    const bool ok = Compress_Unpack(block, n, ziel, sizeof ziel, methode);
    Compress_Zlib_Raw_Length(block, n);
    // Only 100 bytes of room are granted although the buffer holds 65536, so a block that unpacks
    // to more, such as the 2000 bytes of the seeds, meets a target that is too short.
    Compress_Zlib_Unpack(block, n, ziel, 100);
    size_t roh = 0;
    // Tried whatever method byte 0 names, which is why the seed for this form can simply carry 0.
    void* tabelle = App_Unpack_Block(block, n, &roh);
    if (tabelle) W32_Memory_H_Free(tabelle);
    return ok || tabelle;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Fuzz_Bytes roh;
    for (int i = 0; i < 2000; ++i) roh.push_back(static_cast<uint8_t>(i % 50 < 20 ? 'T' : i));
    for (int m = 0; m < 4; ++m) {
        // One method byte plus room for twice the raw data and 256 more: 1 + 4000 + 256 = 4257
        // bytes. The resize after packing cuts this to the n bytes really written.
        Fuzz_Bytes b(1 + roh.size() * 2 + 256);
        b[0] = static_cast<uint8_t>(m);
        size_t n = 0;
        if (Compress_Pack(roh.data(), roh.size(), b.data() + 1, b.size() - 1, &n, METHODEN[m])) {
            b.resize(1 + n);
            s.push_back(b);
        }
    }
    size_t n = 0;
    if (void* p = App_Pack_Block(roh.data(), roh.size(), &n)) {
        Fuzz_Bytes b{0};
        b.insert(b.end(), static_cast<uint8_t*>(p), static_cast<uint8_t*>(p) + n);
        s.push_back(b);
        W32_Memory_H_Free(p);
    }
    return s;
}

} // namespace

FUZZ_ZIEL(compress, lauf, saat)
