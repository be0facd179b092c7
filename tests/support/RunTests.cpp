#include "tests/support/RunTests.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pinvale::test {

int runSelectedTests()
{
    const int result = RUN_ALL_TESTS();
    if (GTEST_FLAG_GET(list_tests))
        return result;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    if (unit.test_to_run_count() > 0 || unit.reportable_disabled_test_count() > 0)
        return result;
    std::string shard;
    if (const char* total = std::getenv("GTEST_TOTAL_SHARDS"))
        shard = std::string(", shard ") + (std::getenv("GTEST_SHARD_INDEX") ? std::getenv("GTEST_SHARD_INDEX") : "?")
              + " of " + total;
    std::fprintf(stderr, "No test was selected (filter \"%s\"%s): nothing ran, so nothing passed.\n",
                 GTEST_FLAG_GET(filter).c_str(), shard.c_str());
    return 1;
}

} // namespace pinvale::test
