#pragma once

#include <chrono>

namespace pinvale::test {

// How long one test may run before its own program ends it, naming the test and where it waited (StepTimeLimit.h
// for GoogleTest, Qt Test's watchdog for a Qt Test function): far beyond the slowest test on a loaded machine, and
// well short of the CTest limit of the program's entry, which ends a program without a word of where it was. The
// build sets it (tests/CMakeLists.txt); PINVALE_TEST_TIME_LIMIT (seconds) sets another for a run.
std::chrono::seconds testTimeLimit();

} // namespace pinvale::test
