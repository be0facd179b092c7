// A program of three tests for the check of test selections: one that runs, one disabled, one that skips.
#include <gtest/gtest.h>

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
