#!/usr/bin/env bash
# Installs what is missing, builds (the benchmarks too, built only), and runs every test headless through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/benchmarks.sh
./scripts/build.sh all "${benchmarks[@]}"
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

# One test per processor: more only made each of them slower, and the run no shorter.
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 900 "$@"
