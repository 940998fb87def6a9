// Video playback at the screen's full size: decoding and drawing one 800x600 frame
// into the 16-bit frame buffer per iteration (the frame tick's work for a full-screen
// video), the copy of an already decoded frame alone, and the decode alone.
#include "os/os_clock.h"
#include "os/os_clock_test.h"
#include "os/os_movie.h"
#include "platform/bink.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int W = 800, H = 600, RATE = 25, FRAMES = 100;
uint32_t now_ms = 1000;

const std::string& video_file()
{
    static std::string path;
    if (path.empty()) {
        path = (std::filesystem::temp_directory_path() / ("tessarol_bench_" + std::to_string(::getpid()) + ".avi"))
                   .string();
        // Moving gradients and a scrolling checkerboard: every block changes each frame.
        Os_Movie_Encode(path.c_str(), W, H, RATE, FRAMES, 12, [](int f, uint16_t* px) {
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    int r = ((x + 3 * f) >> 3) & 31, g = ((y + 2 * f) >> 2) & 63;
                    int b = (((x + f) >> 4) ^ ((y - f) >> 4)) & 1 ? 31 : 4;
                    px[y * W + x] = static_cast<uint16_t>(r << 11 | g << 5 | b);
                }
        });
        std::atexit([] { std::filesystem::remove(path); });
    }
    return path;
}

void BM_Video_DecodeAndDraw_800x600(benchmark::State& state)
{
    Os_Clock_Hook_Setzen([] { return now_ms; });
    Bink_InitBink(W, H, 16, nullptr, 16);
    Bink_Slot* slot = Bnk_InitV(video_file().c_str(), nullptr, 0, 0, 0, 0, 0, "bench", 0);
    if (!slot) {
        state.SkipWithError("video not opened");
        return;
    }
    Bnk_PlayV(slot, 0);
    std::vector<uint16_t> screen(W * H);
    for (auto _ : state) {
        now_ms += 1000 / RATE; // a new frame is due every time
        Bink_DrawAll(screen.data(), W * 2, H);
        benchmark::DoNotOptimize(screen.data());
    }
    Bink_ReleaseAll();
    Os_Clock_Hook_Setzen(nullptr);
}
BENCHMARK(BM_Video_DecodeAndDraw_800x600)->Unit(benchmark::kMillisecond);

void BM_Video_DrawHeldFrame_800x600(benchmark::State& state)
{
    Os_Clock_Hook_Setzen([] { return now_ms; });
    Bink_InitBink(W, H, 16, nullptr, 16);
    Bink_Slot* slot = Bnk_InitV(video_file().c_str(), nullptr, 0, 0, 0, 0, 0, "bench", 0);
    if (!slot) {
        state.SkipWithError("video not opened");
        return;
    }
    Bnk_PlayV(slot, 0);
    std::vector<uint16_t> screen(W * H);
    now_ms += 1000;
    Bink_DrawAll(screen.data(), W * 2, H);
    for (auto _ : state) {
        Bink_DrawAll(screen.data(), W * 2, H); // the clock stands: no frame is due
        benchmark::DoNotOptimize(screen.data());
    }
    Bink_ReleaseAll();
    Os_Clock_Hook_Setzen(nullptr);
}
BENCHMARK(BM_Video_DrawHeldFrame_800x600)->Unit(benchmark::kMillisecond);

void BM_Video_DecodeOnly_800x600(benchmark::State& state)
{
    Os_Movie* m = Os_Movie_Open_File(video_file().c_str());
    if (!m) {
        state.SkipWithError("video not opened");
        return;
    }
    for (auto _ : state) {
        Os_Movie_Do_Frame(m);
        if (Os_Movie_Current(m) == Os_Movie_Frames(m))
            Os_Movie_Goto(m, 1);
        else
            Os_Movie_Next_Frame(m);
    }
    Os_Movie_Close(m);
}
BENCHMARK(BM_Video_DecodeOnly_800x600)->Unit(benchmark::kMillisecond);

} // namespace
