/*
 * Runs the GoogleTest tests the command line selects, with a per-test time limit listener attached
 * for the run. A run in which nothing failed but no selected test succeeded is turned into a
 * failure, with a message saying whether everything skipped, only disabled tests were selected or
 * nothing was. After the run the limit listener is taken off and deleted, then the sanitizer leak
 * check runs before the exit.
 */
#include "tests/support/RunTests.h"

#include "tests/support/LeakCheck.h"
#include "tests/support/StepTimeLimit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pinvale::test {
namespace {

// Where the selection came from, for the message of a run that checked nothing.
std::string selection()
{
    // With GTEST_TOTAL_SHARDS set this reads like filter "*", shard 1 of 4; a missing shard index
    // reads as ?.
    std::string text = "filter \"" + GTEST_FLAG_GET(filter) + "\"";
    if (const char* total = std::getenv("GTEST_TOTAL_SHARDS"))
        text += std::string(", shard ") + (std::getenv("GTEST_SHARD_INDEX") ? std::getenv("GTEST_SHARD_INDEX") : "?")
              + " of " + total;
    return text;
}

// Each skipped test with the reason it gave.
std::string skipReasons(const ::testing::UnitTest& unit)
{
    std::string reasons;
    // Only the skip parts of a result are listed, one line each with its message.
    const auto add = [&](const std::string& name, const ::testing::TestResult& result) {
        for (int i = 0; i < result.total_part_count(); ++i)
            if (result.GetTestPartResult(i).skipped())
                reasons += "  " + name + ": " + result.GetTestPartResult(i).message() + "\n";
    };
    // Skips recorded outside any test land in the program's ad hoc result, so they are listed
    // first.
    add("(the whole program)", unit.ad_hoc_test_result());
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            // Only selected tests are looked at, so a skip outside the filter or shard is not
            // reported.
            if (test.should_run() && test.result()->Skipped())
                add(std::string(suite.name()) + "." + test.name(), *test.result());
        }
    }
    return reasons;
}

int selectedTestsResult()
{
    const int result = RUN_ALL_TESTS();
    // Listing tests runs nothing, and a failure already fails the run, so both pass through
    // unchanged.
    if (GTEST_FLAG_GET(list_tests) || result != 0)
        return result;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    // One test that succeeded is enough; skips beside it are allowed.
    if (unit.successful_test_count() > 0)
        return result;
    // Selected tests that all skipped, only disabled tests, and an empty selection each get their
    // own message, and all three return 1.
    if (unit.test_to_run_count() > 0)
        std::fprintf(stderr, "Every selected test skipped (%s): nothing was checked, so nothing passed.\n%s",
                     selection().c_str(), skipReasons(unit).c_str());
    else if (unit.reportable_disabled_test_count() > 0)
        std::fprintf(stderr, "Only disabled tests were selected (%s): nothing ran, so nothing passed.\n",
                     selection().c_str());
    else
        std::fprintf(stderr, "No test was selected (%s): nothing ran, so nothing passed.\n", selection().c_str());
    return 1;
}

} // namespace

int runSelectedTests(std::chrono::seconds perTest)
{
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    // The listener list owns what is appended to it; Release hands ownership back, so the delete
    // below is the only one.
    auto* limit = new StepTimeLimit(perTest);
    listeners.Append(limit);
    const int result = selectedTestsResult();
    // Its clock thread ends before the leak check and the exit.
    delete listeners.Release(limit);
    checkLeaksBeforeExit();
    return result;
}

} // namespace pinvale::test
