/*
 * Answers the time from the first source that applies: a test hook, a virtual counter, the steady
 * clock. The wall clock passes over the counter and has a hook of its own that goes first. The
 * counter moves on only in Os_Clock_Idle.
 */
#include "os/os_clock.h"
#include "os/os_clock_test.h"

#include <chrono>
#include <cstdlib>

namespace {

Os_Clock_Fn clock_hook = nullptr;
Os_Clock_Fn echtzeit_hook = nullptr;
uint32_t virtual_now = 0;

uint32_t read_fixed_tick()
{
    const char* v = std::getenv("TESSAROL_TICK");
    if (!v || !*v) return 0;
    long n = std::strtol(v, nullptr, 10);
    // Zero, negatives, text without a leading number and values above 1000 give 0, which leaves
    // the real clock running.
    return n > 0 && n <= 1000 ? static_cast<uint32_t>(n) : 0;
}

} // namespace

uint32_t Os_Clock_Fixed_Tick()
{
    static const uint32_t tick = read_fixed_tick();
    return tick;
}

uint32_t Os_Echtzeit_Millis()
{
    if (echtzeit_hook) return echtzeit_hook();
    if (clock_hook) return clock_hook();
    using namespace std::chrono;
    static const steady_clock::time_point origin = steady_clock::now();
    auto ms = duration_cast<milliseconds>(steady_clock::now() - origin).count();
    return static_cast<uint32_t>(ms);
}

uint32_t Os_Millis()
{
    if (clock_hook) return clock_hook();
    if (Os_Clock_Fixed_Tick()) return virtual_now;
    return Os_Echtzeit_Millis();
}

void Os_Clock_Idle()
{
    if (!clock_hook && Os_Clock_Fixed_Tick()) virtual_now += Os_Clock_Fixed_Tick();
}

void Os_Clock_Hook_Setzen(Os_Clock_Fn fn) { clock_hook = fn; }
void Os_Echtzeit_Hook_Setzen(Os_Clock_Fn fn) { echtzeit_hook = fn; }
