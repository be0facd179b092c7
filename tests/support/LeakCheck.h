#pragma once
// The sanitizer build's leak check, run where a test program's tests have ended and before it exits: at the exit
// itself the database engine's threads are being torn down while the check stops and reads every thread, which
// now and then brought the check down instead of finishing it. Run here, the check at the exit does not run again.
// Nothing in other builds.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PINVALE_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PINVALE_LEAK_CHECK 1
#endif

#ifdef PINVALE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace pinvale::test {

inline void checkLeaksBeforeExit()
{
#ifdef PINVALE_LEAK_CHECK
    __lsan_do_leak_check();
#endif
}

} // namespace pinvale::test
