#pragma once

#include "tests/support/TestTimeLimit.h"

#include <chrono>

namespace pinvale::test {

// Runs the GoogleTest tests the command line selects and returns the program's exit code. A run in which no
// selected test ran to a pass fails, saying why: a selection of no test (a renamed suite, a mistyped filter), of
// disabled tests only, or of tests that all skipped (a printer queue or a server that could not be had) would
// otherwise leave its CTest entry green with nothing checked. A skip beside tests that passed stays allowed; listing
// the tests is no run. A test that runs past `perTest` ends the program (StepTimeLimit.h).
int runSelectedTests(std::chrono::seconds perTest = testTimeLimit());

} // namespace pinvale::test
