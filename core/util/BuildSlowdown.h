#pragma once
// How many times longer this build of the program takes for the same work. The sanitizer build checks every memory
// access and allocation and ends each process with a leak check over its whole memory, so the time limits the
// program sets on its own ending stretch by this much there; a user's build keeps them as they are.

namespace pinvale {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PINVALE_BUILD_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PINVALE_BUILD_SANITIZED 1
#endif

#ifdef PINVALE_BUILD_SANITIZED
inline constexpr int kBuildSlowdown = 3;
#else
inline constexpr int kBuildSlowdown = 1;
#endif

} // namespace pinvale
