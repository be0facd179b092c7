#!/usr/bin/env bash
# Installs what is missing, builds (the benchmarks too, built only), and runs every test headless through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/benchmarks.sh
./scripts/build.sh all
export QT_QPA_PLATFORM=offscreen

# The tests' databases and folders go to memory when there is room: the tests wait on the disk far more than they
# compute, and every one of them makes its own copy of the template database.
if [ -z "${PINVALE_TEST_TMPDIR:-}" ] && [ -d /dev/shm ] &&
   [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt $((4 * 1024 * 1024)) ]; then
  PINVALE_TEST_TMPDIR=$(mktemp -d /dev/shm/pinvale-tests.XXXXXX)
  # Open as /tmp is: the printer queue's filters run as another user and keep their files there too.
  chmod 1777 "$PINVALE_TEST_TMPDIR"
  trap 'rm -rf "$PINVALE_TEST_TMPDIR"' EXIT
fi
[ -n "${PINVALE_TEST_TMPDIR:-}" ] && export TMPDIR="$PINVALE_TEST_TMPDIR"

jobs=$(nproc)
# The benchmarks are only built here, so that none stops building unnoticed. They build beside the test run at the
# lowest priority, on the processors the tests leave idle while they wait on their databases; a failed build fails
# the run all the same. Nothing the tests use is rebuilt by it: `all` is built.
benchmark_log=build/benchmarks-build.log
nice -n 19 cmake --build build --parallel "$jobs" --target "${benchmarks[@]}" >"$benchmark_log" 2>&1 &
benchmark_build=$!

# One test per processor: more only made each of them slower, and the run no shorter.
tested=0
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 900 "$@") || tested=$?
built=0
wait "$benchmark_build" || built=$?
if [ "$built" -ne 0 ]; then
  cat "$benchmark_log"
  echo "The benchmarks did not build." >&2
fi
[ "$tested" -eq 0 ] && [ "$built" -eq 0 ]
