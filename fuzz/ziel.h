// Fuzz targets: one file in this folder per reader of outside bytes (files, resource
// entries, save-game and cache blocks, what a peer sends). Each file holds
//
//   namespace {
//   int lauf(const uint8_t* daten, size_t groesse) { ... }  // 1 taken, 0 refused
//   std::vector<Fuzz_Bytes> saat() { ... }                   // valid inputs from the game's writers
//   } // namespace
//   FUZZ_ZIEL(name, lauf, saat)
//
// and nothing else is needed: scripts/fuzz.sh builds every fuzz/*.cpp but this
// folder's own ziel.cpp into a libFuzzer program fuzz_<name> (clang, ASan, UBSan), and
// the regression test program of tests/fuzz links all of them, runs every target over
// its seeds (which must be taken) and replays every input under tests/fuzz/funde/<name>/.
//
// lauf must leave nothing behind: free what it loaded and put the module state it
// touched back (or keep its world and put that back, see Fuzz_Behalten), so that
// millions of runs in one process neither leak nor depend on each other.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using Fuzz_Bytes = std::vector<uint8_t>;
using Fuzz_Lauf_Fn = int (*)(const uint8_t* daten, size_t groesse);
using Fuzz_Saat_Fn = std::vector<Fuzz_Bytes> (*)();

struct Fuzz_Ziel {
    const char* name;
    Fuzz_Lauf_Fn lauf;
    Fuzz_Saat_Fn saat;
};

// Every target linked into this program, in link order.
std::vector<Fuzz_Ziel>& Fuzz_Ziele();
struct Fuzz_Anmeldung {
    explicit Fuzz_Anmeldung(Fuzz_Ziel z) { Fuzz_Ziele().push_back(z); }
};

// The surroundings every target runs in: no window, no sound, message boxes and the
// stream's program end caught, a private home with a work directory (registry file,
// config, resource and temp folders). Auf may be called again; Ab removes the folder.
void Fuzz_Umgebung_Auf();
void Fuzz_Umgebung_Ab();
// The private folder, and a file in it holding the bytes (its full path).
const std::string& Fuzz_Verzeichnis();
std::string Fuzz_Datei(const char* name, const void* daten, size_t groesse);
// The bytes of a file (empty when it cannot be read).
Fuzz_Bytes Fuzz_Datei_Lesen(const std::string& pfad);
// A file written through the binary stream (as the save game writes), read back.
Fuzz_Bytes Fuzz_Strom_Schreiben(int (*schreiben)(FILE*), bool verwuerfelt);
// Reads the bytes through the binary stream as the save game does; the reader's result,
// 0 when the stream found damage.
int Fuzz_Strom_Lesen(const uint8_t* daten, size_t groesse, int (*lesen)(FILE*), bool verwuerfelt);

// Takes values one after another from the input; past its end every value is 0.
struct Fuzz_Eingabe {
    const uint8_t* p;
    size_t n;
    size_t pos = 0;
    Fuzz_Eingabe(const uint8_t* daten, size_t groesse) : p(daten), n(groesse) {}
    bool leer() const { return pos >= n; }
    size_t rest() const { return n - pos; }
    uint8_t byte() { return pos < n ? p[pos++] : 0; }
    int32_t zahl()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(byte()) << (8 * i);
        return static_cast<int32_t>(v);
    }
    // Mostly a small number around the valid ranges (-8..119), sometimes any 32-bit value.
    int32_t wert()
    {
        const uint8_t b = byte();
        return (b & 0x80) ? zahl() : static_cast<int32_t>(b) - 8;
    }
    // A value 0..grenze-1 (grenze > 0).
    int wahl(int grenze) { return static_cast<int>(byte() % static_cast<unsigned>(grenze)); }
    // Up to max bytes as they come.
    Fuzz_Bytes bytes(size_t max)
    {
        size_t k = rest() < max ? rest() : max;
        Fuzz_Bytes b(p + pos, p + pos + k);
        pos += k;
        return b;
    }
    // The rest of the input, terminated, as a text.
    std::string text() { return std::string(reinterpret_cast<const char*>(p + pos), rest()); }
};

// The run of a save-block target: set up, read the bytes through the stream as the save
// game does, use what was taken, take down; the reader's result.
template <class Auf, class Nutzen, class Ab>
int Fuzz_Block_Lauf(const uint8_t* daten, size_t groesse, int (*lesen)(FILE*), bool verwuerfelt, Auf auf,
                    Nutzen nutzen, Ab ab)
{
    auf();
    const int ok = Fuzz_Strom_Lesen(daten, groesse, lesen, verwuerfelt);
    if (ok) nutzen();
    ab();
    return ok;
}

// A world a target builds in its first run and keeps for the runs after it, each of which
// puts back at its end what it may have changed: building the world anew for every input
// would cost far more than the input itself. Only one world is kept at a time; setting up
// any other (the world builders of this folder, the end of the surroundings) takes it
// down with the function it was kept with. `wer` names the keeper.
void Fuzz_Behalten(const void* wer, void (*abbau)());
bool Fuzz_Behalten_Von(const void* wer);
void Fuzz_Behaltenes_Abbauen();
// When a test points this at a buffer, a target that keeps its world leaves there what a
// run left in the world, taken before the world is put back: one run to compare with another.
extern Fuzz_Bytes* Fuzz_Abdruck;

// True when every guarded block still has its guard words: a write just past a block
// lands in its guard, where the address sanitizer does not look.
bool Fuzz_Speicher_Heil();

// Starts a libFuzzer program: prepares the surroundings, and when TESSAROL_FUZZ_SAAT
// names a folder writes the seeds into it and ends the program.
int Fuzz_Start(const char* name, Fuzz_Saat_Fn saat);

#ifdef TESSAROL_LIBFUZZER
#define FUZZ_ZIEL(NAME, LAUF, SAAT)                                                                                     \
    extern "C" int LLVMFuzzerInitialize(int*, char***) { return Fuzz_Start(#NAME, SAAT); }                             \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)                                        \
    {                                                                                                                  \
        LAUF(daten, groesse);                                                                                          \
        if (!Fuzz_Speicher_Heil()) __builtin_trap();                                                                   \
        return 0;                                                                                                      \
    }
#else
#define FUZZ_ZIEL(NAME, LAUF, SAAT) static Fuzz_Anmeldung fuzz_anmeldung_##NAME{Fuzz_Ziel{#NAME, LAUF, SAAT}};
#endif
