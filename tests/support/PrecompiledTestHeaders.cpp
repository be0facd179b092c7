// The one source of the target whose precompiled header the test programs load (tests/CMakeLists.txt): the
// header is what the target is for, and a target needs a source of its own to make it.
