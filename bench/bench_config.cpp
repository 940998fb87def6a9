// Tokenising throughput of the config reader over a large generated players file.
#include "platform/read_config.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Entries in the shape of the real files: quoted names, numbers, lists, yes/no,
// remarks after values and whole comment lines, bracketed old values.
std::string make_config(size_t target_bytes)
{
    std::string text = "; Spielerliste, erzeugt\r\n";
    char line[256];
    for (int n = 0; text.size() < target_bytes; ++n) {
        std::snprintf(line, sizeof line,
                      "SPIELER \"Spieler Nummer %d\" ; Kommentar\r\n"
                      "  STAERKE %d\r\n  POSITION %d [alt %d]\r\n  WERTE \"%d,%d,%d,%d\"\r\n"
                      "  VERLETZT NEIN\r\n  GEBURT \\x31\\x39\\65\r\n\r\n",
                      n, (n * 37) % 13000, n % 4, (n + 1) % 4, n % 99, n % 7, n % 13, n % 3);
        text += line;
    }
    return text;
}

void BM_Config_Tokenise(benchmark::State& state)
{
    const std::string text = make_config(static_cast<size_t>(state.range(0)));
    long entries = 0;
    for (auto _ : state) {
        if (!Read_Config_Open_MemBlock(text.data(), static_cast<int>(text.size()), 0, 0, -1)) {
            state.SkipWithError("open failed");
            break;
        }
        long sum = 0;
        while (*Read_Config_Next_Entry(nullptr, true)) {
            sum += Read_Config_Get_Int();
            ++entries;
        }
        benchmark::DoNotOptimize(sum);
        Read_Config_Close();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["entries"] = benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Config_Tokenise)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

} // namespace
