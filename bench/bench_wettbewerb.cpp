// The competitions of the shipped world: reading data/config/1_wettbewerb.cfg with its
// alias file (every new game does it once), the packed records a network client asks
// for (request 1004, packed on the server and rebuilt on the client), and the block of
// the save game written and read again.
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "os/os_registry.h"
#include "platform/io.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"
#include "season/wettbewerb.h"
#include "season/wettbewerbconfig.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A registry home and work directory of their own with the shipped competitions.
struct Wettbewerb_Home {
    fs::path dir;
    bool ok = false;
    Wettbewerb_Home()
    {
        // The process id keeps two runs at the same time out of each other's directory.
        dir = fs::temp_directory_path() / ("tessarol_bench_wettbewerb_" + std::to_string(::getpid()));
        // A directory left by an earlier process with the same id has to go first: copy_file below
        // throws when its target already exists.
        fs::remove_all(dir);
        fs::create_directories(dir / "work" / "config");
        ::setenv("TESSAROL_HOME", dir.c_str(), 1);
        for (const char* n : {"1_wettbewerb.cfg", "1_wettbewerb_alias.cfg"})
            fs::copy_file(fs::path(TESSAROL_SOURCE_DIR "/data/config") / n, dir / "work" / "config" / n);
        // The chain stops at the first step that fails, so the key exists before its values are
        // set and the directories are set up only once Work_dir is stored. The benchmarks test ok
        // before they touch the competitions.
        ok = Os_Registry_Create_Key(W32_REGISTRY_WERTE) &&
             Os_Registry_Set(W32_REGISTRY_WERTE, "Installation", "TRUE") == Os_Registry_Result::Ok &&
             Os_Registry_Set(W32_REGISTRY_WERTE, "Work_dir", (dir / "work").c_str()) == Os_Registry_Result::Ok &&
             W32_Dir_Init() == 1 && Wettbewerb_Anlegen() != nullptr;
    }
    ~Wettbewerb_Home() { fs::remove_all(dir); }
};

// Built on the first call and shared by the three benchmarks, so the setup runs once per process;
// the directory goes when statics are destroyed at exit.
Wettbewerb_Home& home()
{
    static Wettbewerb_Home h;
    return h;
}

// One complete read, with the alias lists alive only around it. The result is held back until they
// are freed, so a failed read releases them too; only a return of 1 counts as success.
bool lesen()
{
    Wettbewerb_Alias_Listen_Init();
    const int ok = Wettbewerb_Config_Lesen(0, 0);
    Wettbewerb_Alias_Listen_Free();
    return ok == 1;
}

void Wettbewerb_Datei_Lesen(benchmark::State& state)
{
    if (!home().ok) {
        state.SkipWithError("no work directory");
        return;
    }
    for (auto _ : state)
        if (!lesen()) {
            state.SkipWithError("read failed");
            return;
        }
}
BENCHMARK(Wettbewerb_Datei_Lesen)->Unit(benchmark::kMillisecond);

// Kept outside the benchmark because the hook is a plain function and gets no context: each
// iteration stores the packed block here before the client call fetches it.
std::vector<uint8_t> block_1004;

// The server's answer as the client's call receives it: a block of its own length.
int server(int, const char*, va_list werte)
{
    // The caller gets an allocation of its own on every call, so block_1004 keeps its bytes and
    // its size for the counter.
    void* block = W32_Memory_H_Alloc_Fill(block_1004.size(), &block_1004, 0);
    if (block) std::memcpy(block, block_1004.data(), block_1004.size());
    *va_arg(werte, void**) = block;
    *va_arg(werte, int32_t*) = -1;
    *va_arg(werte, int32_t*) = 0;
    return static_cast<int>(block_1004.size());
}

void Wettbewerb_Anfrage_1004(benchmark::State& state)
{
    // Reading here, before the timing, lets this benchmark run alone under a filter, without
    // relying on the file benchmark having run.
    if (!home().ok || !lesen()) {
        state.SkipWithError("read failed");
        return;
    }
    Internet_Client_Read_Hook_Setzen(server);
    for (auto _ : state) {
        void* block = nullptr;
        const int n = Wettbewerb_Internet_Server_Init(&block, nullptr, nullptr);
        // The copy is part of the measured time, as are the two frees and allocations around it.
        block_1004.assign(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + n);
        W32_Memory_H_Free(block);
        Netzwerk_Modus_Setzen(Netzmodus::Client);
        const int ok = Wettbewerb_Internet_Client_Init();
        // Set back before the result is checked, so a refused block does not leave the process in
        // client mode for the next benchmark.
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        if (!ok) {
            state.SkipWithError("client refused the block");
            // Leaves the loop instead of returning, so that the hook is still taken out below.
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(block_1004.size());
    Internet_Client_Read_Hook_Setzen(nullptr);
}
BENCHMARK(Wettbewerb_Anfrage_1004)->Unit(benchmark::kMillisecond);

void Wettbewerb_Spielstand(benchmark::State& state)
{
    if (!home().ok || !lesen()) {
        state.SkipWithError("read failed");
        return;
    }
    const std::string pfad = (home().dir / "spiel.bin").string();
    for (auto _ : state) {
        FILE* s = IO_Open_Write(pfad.c_str());
        // A stream that did not open gives 0 here without calling the save; the load below works
        // the same way.
        const int geschrieben = s && Wettbewerb_Speichern(s);
        IO_Close(s);
        s = IO_Open_Read(pfad.c_str());
        const int gelesen = s && Wettbewerb_Laden(s);
        IO_Close(s);
        // Checked only after both streams have been through IO_Close, so a failure leaves none
        // open.
        if (!geschrieben || !gelesen) {
            state.SkipWithError("save or load failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(pfad));
}
BENCHMARK(Wettbewerb_Spielstand)->Unit(benchmark::kMillisecond);

} // namespace
