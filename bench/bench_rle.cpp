// Run-length codec throughput beside zlib level 1 and a plain copy of the same bytes,
// on a block shaped like the save game's records, on noise and on the real players
// file of data/config. "ratio" is the packed size over the raw size, "run" the mean
// number of bytes a run of the packed block unpacks to.
#include "platform/rle.h"

#include "bench_daten.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// 2 MiB, which is exactly 8192 records of 256 bytes. Only the two generated blocks have this size;
// the players file keeps its own length, so the benchmarks take sizes from in.size().
constexpr size_t kSize = 1 << 21;

// Records of 256 bytes: a few counters and names, mostly zeros and repeated flags,
// like player and team records that are largely unused.
std::vector<unsigned char> save_like()
{
    // Bytes no step below writes stay zero: 12 to 15, 56 to 63 and 96 to 255 of each record. They
    // supply the long runs.
    std::vector<unsigned char> b(kSize, 0);
    // A fixed seed, so every run packs the same bytes and the ratios can be compared.
    std::mt19937 rng(42);
    for (size_t r = 0; r + 256 <= kSize; r += 256) {
        for (int i = 0; i < 12; ++i) b[r + i] = static_cast<unsigned char>('a' + rng() % 26);
        // Ten counters at offsets 16 to 52. Values stay below 20000, which fits in 16 bits, so two
        // of the four bytes are always zero.
        for (int i = 16; i < 56; i += 4) {
            uint32_t v = rng() % 20000;
            std::memcpy(&b[r + i], &v, 4);
        }
        // One value of 0, 1 or 2 fills bytes 64 to 95. With 0 it merges with its neighbours into
        // 200 zeros, from 56 to 255.
        std::memset(&b[r + 64], static_cast<int>(rng() % 3), 32);
    }
    return b;
}

std::vector<unsigned char> noise()
{
    std::vector<unsigned char> b(kSize);
    std::mt19937 rng(7);
    for (auto& x : b) x = static_cast<unsigned char>(rng());
    return b;
}

const std::vector<unsigned char>& data(int kind)
{
    // The first call builds all three blocks, whichever kind is asked for. The benchmarks call
    // this before their timed loop, so that cost is not measured, and the returned references stay
    // valid between benchmarks.
    static const std::vector<unsigned char> s = save_like(), n = noise(), p = Bench_Spielerdatei();
    return kind == 0 ? s : kind == 1 ? n : p;
}

const char* label(int kind) { return kind == 0 ? "records" : kind == 1 ? "noise" : "players file"; }

// Bytes per run: the raw length over the number of runs in the block.
double mean_run(const unsigned char* block, uint32_t packed)
{
    size_t runs = 0;
    // Walks the control bytes without unpacking. The low seven bits are the count; with the top
    // bit set that many bytes follow, otherwise a single repeated byte. So 0x83 advances by 4 and
    // 0x05 by 2. A count of zero ends the walk, as does reaching the packed size.
    for (uint32_t pos = RLE_HEADER; pos < packed && (block[pos] & 0x7F); ++runs)
        pos += (block[pos] & 0x80) ? 1 + (block[pos] & 0x7F) : 2;
    const int64_t raw = Util_RLE_Raw_Length(block, packed);
    // A block without runs gives 0 instead of a division by zero.
    return runs ? static_cast<double>(raw) / static_cast<double>(runs) : 0.0;
}

void BM_RlePack(benchmark::State& state)
{
    const auto& in = data(static_cast<int>(state.range(0)));
    // Sized for the worst case, since noise may not shrink.
    std::vector<unsigned char> out(Util_RLE_Max_Packed(in.size()));
    uint32_t packed = 0;
    for (auto _ : state) {
        packed = Util_RLE_Pack(in.data(), out.data(), static_cast<uint32_t>(in.size()));
        benchmark::DoNotOptimize(out.data());
    }
    // Counts raw bytes, not packed ones, so packing, unpacking and the plain copy share one scale.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(in.size());
    state.counters["run"] = mean_run(out.data(), packed);
    state.SetLabel(label(static_cast<int>(state.range(0))));
}

void BM_RleUnpack(benchmark::State& state)
{
    const auto& in = data(static_cast<int>(state.range(0)));
    std::vector<unsigned char> block(Util_RLE_Max_Packed(in.size()));
    // Packed once, ahead of the loop, so only unpacking is timed.
    uint32_t packed = Util_RLE_Pack(in.data(), block.data(), static_cast<uint32_t>(in.size()));
    std::vector<unsigned char> out(in.size());
    for (auto _ : state) {
        int64_t n = Util_RLE_Unpack(block.data(), packed, out.data(), out.size());
        benchmark::DoNotOptimize(n);
    }
    // Compared after the loop to stay out of the timing; it sees the output of the last pass.
    if (out != in) state.SkipWithError("round trip differs");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(in.size());
    state.counters["run"] = mean_run(block.data(), packed);
    state.SetLabel(label(static_cast<int>(state.range(0))));
}

void BM_ZlibPack(benchmark::State& state)
{
    const auto& in = data(static_cast<int>(state.range(0)));
    std::vector<unsigned char> out(compressBound(in.size()));
    uLongf packed = 0;
    for (auto _ : state) {
        // compress2 reads the buffer's capacity here and overwrites it with the packed size, so it
        // must be reset on each pass.
        packed = out.size();
        if (compress2(out.data(), &packed, in.data(), in.size(), 1) != Z_OK) {
            state.SkipWithError("zlib could not pack");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(in.size());
    state.SetLabel(label(static_cast<int>(state.range(0))));
}

void BM_ZlibUnpack(benchmark::State& state)
{
    const auto& in = data(static_cast<int>(state.range(0)));
    std::vector<unsigned char> block(compressBound(in.size()));
    uLongf packed = block.size();
    if (compress2(block.data(), &packed, in.data(), in.size(), 1) != Z_OK) {
        state.SkipWithError("zlib could not pack");
        return;
    }
    std::vector<unsigned char> out(in.size());
    for (auto _ : state) {
        // Capacity going in, unpacked length coming out, hence set anew each pass and checked
        // against the raw size.
        uLongf n = out.size();
        if (uncompress(out.data(), &n, block.data(), packed) != Z_OK || n != out.size()) {
            state.SkipWithError("zlib could not unpack");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    if (out != in) state.SkipWithError("round trip differs");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(in.size());
    state.SetLabel(label(static_cast<int>(state.range(0))));
}

void BM_Memcpy(benchmark::State& state)
{
    const auto& in = data(static_cast<int>(state.range(0)));
    std::vector<unsigned char> out(in.size());
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), in.size());
        benchmark::DoNotOptimize(out.data());
        // Makes the compiler treat the copied bytes as read; otherwise it could drop the repeated
        // copies.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
    state.counters["ratio"] = 1.0;
    state.SetLabel(label(static_cast<int>(state.range(0))));
}

// Argument 0: the save-game-like block, 1: noise, 2: the players file.
BENCHMARK(BM_RlePack)->DenseRange(0, 2);
BENCHMARK(BM_RleUnpack)->DenseRange(0, 2);
BENCHMARK(BM_ZlibPack)->DenseRange(0, 2);
BENCHMARK(BM_ZlibUnpack)->DenseRange(0, 2);
BENCHMARK(BM_Memcpy)->DenseRange(0, 2);

} // namespace
