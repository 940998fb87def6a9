// Packed files "CMPF" and packed change arrays "CMPS".
#include "ziel.h"

#include "platform/cmpfile.h"
#include "platform/cmpfile_test.h"
#include "platform/w32_memory.h"

#include <filesystem>

namespace {

constexpr size_t LAENGE = 512;

// Base and mask have to be the same when packing in saat and unpacking in lauf, so both come from
// fixed formulas. The base wraps at 256 (index 37 gives 259, stored as 3), and the mask is 0 at
// each index divisible by 3.
struct Basis {
    uint8_t basis[LAENGE], maske[LAENGE];
    Basis()
    {
        for (size_t i = 0; i < LAENGE; ++i) {
            basis[i] = static_cast<uint8_t>(i * 7);
            maske[i] = static_cast<uint8_t>(i % 3 != 0);
        }
    }
};
const Basis b;

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1) return 0;
    // The lowest bit picks the format: odd for a change array, even for a packed file. saat
    // therefore puts 1 or 0 in front.
    if (daten[0] & 1) {
        uint8_t neu[LAENGE];
        return Compress_Delta_Unpack(b.basis, neu, b.maske, daten + 1, groesse - 1, LAENGE);
    }
    const std::string ein = Fuzz_Datei("cmpf_ein", daten + 1, groesse - 1);
    const std::string aus = Fuzz_Verzeichnis() + "/cmpf_aus";
    const bool ok = Compress_File_Unpack(ein.c_str(), aus.c_str(), nullptr);
    // When unpacking failed before the output was created, remove just returns false.
    std::filesystem::remove(aus);
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Fuzz_Bytes roh;
    // Eight letters repeat, and each block of 1000 bytes is XORed with its number 0 to 3, so 'S'
    // becomes 'R' in the second block.
    for (int i = 0; i < 4000; ++i) roh.push_back(static_cast<uint8_t>("Stadion "[i % 8] ^ (i / 1000)));
    const std::string ein = Fuzz_Datei("cmpf_roh", roh.data(), roh.size());
    const std::string aus = Fuzz_Verzeichnis() + "/cmpf_gepackt";
    if (Compress_File_Pack(ein.c_str(), aus.c_str(), nullptr)) {
        Fuzz_Bytes d{0};
        const Fuzz_Bytes f = Fuzz_Datei_Lesen(aus);
        d.insert(d.end(), f.begin(), f.end());
        s.push_back(d);
    }
    uint8_t neu[LAENGE];
    std::memcpy(neu, b.basis, LAENGE);
    // Changes every fifth byte from index 1 on, where 7 becomes 8. The changes fall on both mask
    // values: index 1 has mask 1, index 6 has mask 0.
    for (size_t i = 1; i < LAENGE; i += 5) neu[i] = static_cast<uint8_t>(neu[i] ? neu[i] + 1 : 1);
    size_t n = 0;
    if (void* block = Compress_Delta_Pack(b.basis, neu, b.maske, LAENGE, true, &n)) {
        Fuzz_Bytes d{1};
        d.insert(d.end(), static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + n);
        s.push_back(d);
        W32_Memory_V_Free(block);
    }
    return s;
}

} // namespace

FUZZ_ZIEL(cmpfile, lauf, saat)
