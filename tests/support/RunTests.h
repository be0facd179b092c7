#pragma once

namespace pinvale::test {

// Runs the GoogleTest tests the command line selects and returns the program's exit code. A selection that holds
// no test at all fails the run: a renamed suite or a mistyped filter would otherwise leave its CTest entry green
// with nothing run. A disabled or skipped test counts as selected; listing the tests is no run.
int runSelectedTests();

} // namespace pinvale::test
