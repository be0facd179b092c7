/*
 * Reads the per-test time limit from PINVALE_TEST_TIME_LIMIT when it is positive, otherwise uses
 * the build's value.
 */
#include "tests/support/TestTimeLimit.h"

#include <cstdlib>

namespace pinvale::test {

std::chrono::seconds testTimeLimit()
{
    if (const char* set = std::getenv("PINVALE_TEST_TIME_LIMIT"); set && std::atoi(set) > 0)
        return std::chrono::seconds(std::atoi(set));
    return std::chrono::seconds(PINVALE_TEST_TIME_LIMIT);
}

} // namespace pinvale::test
