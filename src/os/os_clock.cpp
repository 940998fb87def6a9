#include "os/os_clock.h"

#include <chrono>

namespace {
Os_Clock_Fn clock_hook = nullptr;
}

uint32_t Os_Millis()
{
    if (clock_hook) return clock_hook();
    using namespace std::chrono;
    static const steady_clock::time_point origin = steady_clock::now();
    auto ms = duration_cast<milliseconds>(steady_clock::now() - origin).count();
    return static_cast<uint32_t>(ms);
}

void Os_Clock_Set_Hook(Os_Clock_Fn fn) { clock_hook = fn; }
