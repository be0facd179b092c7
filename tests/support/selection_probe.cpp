// A program of tests for the check of test selections: one that runs, one disabled, one that skips; and, for the
// check of the time limit, a disabled one that never ends.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(Probe, Runs)
{
    SUCCEED();
}

TEST(Probe, DISABLED_Off)
{
    FAIL() << "a disabled test does not run";
}

TEST(Probe, Skips)
{
    GTEST_SKIP() << "skipped on purpose";
}

TEST(Probe, DISABLED_WaitsForEver)
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}
