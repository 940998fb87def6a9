#include "os/os_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Runs in a fresh process: the tick is read from the environment once.
int virtual_clock_checks()
{
    setenv("TESSAROL_TICK", "20", 1);
    if (Os_Clock_Fixed_Tick() != 20) return 1;
    const uint32_t t0 = Os_Millis();
    if (Os_Millis() != t0) return 2;  // stands still while a frame runs
    Os_Clock_Idle();
    if (Os_Millis() != t0 + 20) return 3;  // moves on by one tick when the game waits
    Os_Clock_Idle();
    Os_Clock_Idle();
    if (Os_Millis() != t0 + 60) return 4;
    return 0;
}

int real_clock_checks()
{
    unsetenv("TESSAROL_TICK");
    if (Os_Clock_Fixed_Tick() != 0) return 1;
    const uint32_t t0 = Os_Millis();
    Os_Clock_Idle();  // never advances the real clock by itself
    const uint32_t t1 = Os_Millis();
    return t1 - t0 < 1000 ? 0 : 2;
}

} // namespace

TEST(Clock, VirtualTickMovesOnlyWhenTheGameWaits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(virtual_clock_checks()), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::exit(real_clock_checks()), ::testing::ExitedWithCode(0), "");
}
