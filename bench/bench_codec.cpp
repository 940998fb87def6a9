// LZW and backward LZ throughput beside zlib at its default level (as the zlib method
// packs) and at level 1 (its fastest), on the same bytes: German match-report text,
// save-like records, noise and the real players file of data/config. "ratio" is the
// packed size over the raw size.
#include "bench_daten.h"
#include "platform/backlz.h"
#include "platform/lzw.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// One mebibyte for each of the three generated inputs, while the players file keeps its own
// length. It is a multiple of 256, so records() fills it exactly with 4096 records.
constexpr size_t kCodecSize = 1 << 20;

using Bytes = std::vector<unsigned char>;

// The generator has a fixed seed, so every run packs the same bytes and ratios stay comparable
// between runs. Repeated whole words give the packers matches of several bytes.
Bytes report_text()
{
    static const char* words[] = {"Der ",     "Ball ",  "geht ",   "ins ",     "Tor ",    "nach ",  "einer ",
                                  "Flanke ",  "von ",   "links. ", "Elfmeter! ", "Abseits. ", "Ecke ", "Kopfball ",
                                  "knapp ",   "vorbei. ", "Gelbe ", "Karte ", "Tessarol ", "Stadion "};
    std::mt19937 rng(3);
    Bytes b;
    while (b.size() < kCodecSize) {
        // The 20 must equal the number of entries in words: a larger value would read past the
        // table, a smaller one would leave words unused.
        const char* w = words[rng() % 20];
        b.insert(b.end(), w, w + std::strlen(w));
    }
    // The last word may run past the target size, so the text is cut, possibly in the middle of a
    // word.
    b.resize(kCodecSize);
    return b;
}

// Each 256-byte record holds 12 random letters, ten 32-bit numbers at offsets 16 to 55 and a
// 32-byte run of one value (0, 1 or 2) at offset 64. The rest stays zero from the vector's
// construction. The numbers are below 20000, so two of their four bytes are always zero.
Bytes records()
{
    Bytes b(kCodecSize, 0);
    std::mt19937 rng(42);
    for (size_t r = 0; r + 256 <= kCodecSize; r += 256) {
        for (int i = 0; i < 12; ++i) b[r + i] = static_cast<unsigned char>('a' + rng() % 26);
        for (int i = 16; i < 56; i += 4) {
            uint32_t v = rng() % 20000;
            std::memcpy(&b[r + i], &v, 4);
        }
        std::memset(&b[r + 64], static_cast<int>(rng() % 3), 32);
    }
    return b;
}

// Keeps the low byte of each draw. Such data has next to no redundancy, so the packers can hardly
// shrink it.
Bytes noise()
{
    Bytes b(kCodecSize);
    std::mt19937 rng(7);
    for (auto& x : b) x = static_cast<unsigned char>(rng());
    return b;
}

// The first call builds all four inputs and later calls reuse them. The benchmarks call this
// before their loops, so building is not timed, and the returned reference stays valid.
const Bytes& input(int kind)
{
    static const Bytes t = report_text(), r = records(), n = noise(), p = Bench_Spielerdatei();
    return kind == 0 ? t : kind == 1 ? r : kind == 2 ? n : p;
}

// The order must match the choice in input(), or results would carry the wrong name.
const char* label(int kind)
{
    return kind == 0 ? "text" : kind == 1 ? "records" : kind == 2 ? "noise" : "players file";
}

// Throughput counts raw bytes for packing and unpacking alike, so both directions and all codecs
// compare directly. A packed size of 262144 for 1048576 raw bytes gives a ratio of 0.25.
void finish(benchmark::State& state, size_t raw, size_t packed)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(raw));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(raw);
    state.SetLabel(label(static_cast<int>(state.range(0))));
}

void BM_LzwPack(benchmark::State& state)
{
    const Bytes& in = input(static_cast<int>(state.range(0)));
    Bytes out(Compress_LZW_Estimate(in.data(), in.size()));
    size_t n = 0;
    for (auto _ : state) {
        n = Compress_LZW_Pack(in.data(), in.size(), out.data(), out.size());
        benchmark::DoNotOptimize(n);
    }
    finish(state, in.size(), n);
}

void BM_LzwUnpack(benchmark::State& state)
{
    const Bytes& in = input(static_cast<int>(state.range(0)));
    Bytes packed(Compress_LZW_Estimate(in.data(), in.size()));
    // Packed once ahead of the loop, so only unpacking is timed; size, not the buffer's length,
    // marks the end of the packed data.
    const size_t size = Compress_LZW_Pack(in.data(), in.size(), packed.data(), packed.size());
    Bytes out(in.size());
    for (auto _ : state) {
        size_t n = 0;
        if (!Compress_LZW_Unpack(packed.data(), size, out.data(), out.size(), &n) || n != in.size())
            state.SkipWithError("LZW round trip failed");
        benchmark::DoNotOptimize(out.data());
    }
    finish(state, in.size(), size);
}

void BM_BackLzPack(benchmark::State& state)
{
    const Bytes& in = input(static_cast<int>(state.range(0)));
    Bytes out(in.size() + 62);
    size_t n = 0;
    for (auto _ : state) {
        // The argument order differs from the LZW call: both pointers come first, then both sizes.
        n = Compress_BackLZ_Pack(in.data(), out.data(), in.size(), out.size());
        benchmark::DoNotOptimize(n);
    }
    finish(state, in.size(), n);
}

void BM_BackLzUnpack(benchmark::State& state)
{
    const Bytes& in = input(static_cast<int>(state.range(0)));
    Bytes packed(in.size() + 62);
    const size_t size = Compress_BackLZ_Pack(in.data(), packed.data(), in.size(), packed.size());
    Bytes out(in.size());
    for (auto _ : state) {
        size_t n = 0;
        if (!Compress_BackLZ_Unpack(packed.data(), size, out.data(), out.size(), &n) || n != in.size())
            state.SkipWithError("backward LZ round trip failed");
        benchmark::DoNotOptimize(out.data());
    }
    finish(state, in.size(), size);
}

void zlib_pack(benchmark::State& state, int level)
{
    const Bytes& in = input(static_cast<int>(state.range(0)));
    // compressBound gives zlib's worst-case packed size, so even noise fits at either level.
    Bytes out(compressBound(in.size()));
    uLongf n = 0;
    for (auto _ : state) {
        // compress2 reads n as the buffer's capacity and overwrites it with the packed size.
        // Without this reset the next iteration would offer only the previous packed size as room.
        n = out.size();
        compress2(out.data(), &n, in.data(), in.size(), level);
        benchmark::DoNotOptimize(n);
    }
    finish(state, in.size(), n);
}

// The level only shapes the stream packed before the loop; uncompress itself takes none.
void zlib_unpack(benchmark::State& state, int level)
{
    const Bytes& in = input(static_cast<int>(state.range(0)));
    Bytes packed(compressBound(in.size()));
    uLongf size = packed.size();
    compress2(packed.data(), &size, in.data(), in.size(), level);
    Bytes out(in.size());
    for (auto _ : state) {
        // Reset for the same reason as in zlib_pack: capacity going in, unpacked length coming
        // out.
        uLongf n = out.size();
        if (uncompress(out.data(), &n, packed.data(), size) != Z_OK) state.SkipWithError("zlib round trip failed");
        benchmark::DoNotOptimize(out.data());
    }
    finish(state, in.size(), size);
}

// BENCHMARK registers functions taking only the state, so these wrappers fix the level. zlib
// treats Z_DEFAULT_COMPRESSION as level 6.
void BM_ZlibDefaultPack(benchmark::State& state) { zlib_pack(state, Z_DEFAULT_COMPRESSION); }
void BM_ZlibDefaultUnpack(benchmark::State& state) { zlib_unpack(state, Z_DEFAULT_COMPRESSION); }
void BM_Zlib1Pack(benchmark::State& state) { zlib_pack(state, 1); }
void BM_Zlib1Unpack(benchmark::State& state) { zlib_unpack(state, 1); }

} // namespace

// Argument 0: text, 1: records, 2: noise, 3: the players file.
BENCHMARK(BM_LzwPack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
// DenseRange includes both ends, so each registration yields four runs, one per input.
BENCHMARK(BM_LzwUnpack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackLzPack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackLzUnpack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibDefaultPack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibDefaultUnpack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zlib1Pack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zlib1Unpack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
