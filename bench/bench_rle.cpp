// Run-length codec throughput beside zlib level 1 and a plain copy of the same bytes,
// on a block shaped like the save game's records and on noise. "ratio" is the packed
// size over the raw size.
#include "platform/rle.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr size_t kSize = 1 << 21;

// Records of 256 bytes: a few counters and names, mostly zeros and repeated flags,
// like player and team records that are largely unused.
std::vector<unsigned char> save_like()
{
    std::vector<unsigned char> b(kSize, 0);
    std::mt19937 rng(42);
    for (size_t r = 0; r + 256 <= kSize; r += 256) {
        for (int i = 0; i < 12; ++i) b[r + i] = static_cast<unsigned char>('a' + rng() % 26);
        for (int i = 16; i < 56; i += 4) {
            uint32_t v = rng() % 20000;
            std::memcpy(&b[r + i], &v, 4);
        }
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
    static const std::vector<unsigned char> s = save_like(), n = noise();
    return kind == 0 ? s : n;
}

void BM_RlePack(benchmark::State& state)
{
    const auto& in = data(static_cast<int>(state.range(0)));
    std::vector<unsigned char> out(Util_RLE_Max_Packed(in.size()));
    uint32_t packed = 0;
    for (auto _ : state) {
        packed = Util_RLE_Pack(in.data(), out.data(), static_cast<uint32_t>(in.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(in.size());
}

void BM_RleUnpack(benchmark::State& state)
{
    const auto& in = data(static_cast<int>(state.range(0)));
    std::vector<unsigned char> block(Util_RLE_Max_Packed(in.size()));
    uint32_t packed = Util_RLE_Pack(in.data(), block.data(), static_cast<uint32_t>(in.size()));
    std::vector<unsigned char> out(in.size());
    for (auto _ : state) {
        int64_t n = Util_RLE_Unpack(block.data(), packed, out.data(), out.size());
        benchmark::DoNotOptimize(n);
    }
    if (out != in) state.SkipWithError("round trip differs");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(in.size());
}

void BM_ZlibPack(benchmark::State& state)
{
    const auto& in = data(static_cast<int>(state.range(0)));
    std::vector<unsigned char> out(compressBound(in.size()));
    uLongf packed = 0;
    for (auto _ : state) {
        packed = out.size();
        compress2(out.data(), &packed, in.data(), in.size(), 1);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(in.size());
}

void BM_ZlibUnpack(benchmark::State& state)
{
    const auto& in = data(static_cast<int>(state.range(0)));
    std::vector<unsigned char> block(compressBound(in.size()));
    uLongf packed = block.size();
    compress2(block.data(), &packed, in.data(), in.size(), 1);
    std::vector<unsigned char> out(in.size());
    for (auto _ : state) {
        uLongf n = out.size();
        uncompress(out.data(), &n, block.data(), packed);
        benchmark::DoNotOptimize(out.data());
    }
    if (out != in) state.SkipWithError("round trip differs");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(in.size());
}

void BM_Memcpy(benchmark::State& state)
{
    const auto& in = data(static_cast<int>(state.range(0)));
    std::vector<unsigned char> out(in.size());
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), in.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
    state.counters["ratio"] = 1.0;
}

// Argument 0: the save-game-like block, 1: noise.
BENCHMARK(BM_RlePack)->Arg(0)->Arg(1);
BENCHMARK(BM_RleUnpack)->Arg(0)->Arg(1);
BENCHMARK(BM_ZlibPack)->Arg(0)->Arg(1);
BENCHMARK(BM_ZlibUnpack)->Arg(0)->Arg(1);
BENCHMARK(BM_Memcpy)->Arg(0)->Arg(1);

} // namespace
