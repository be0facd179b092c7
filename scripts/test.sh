#!/usr/bin/env bash
# Installs what is missing, builds (the benchmarks too, built only), and runs every test headless through CTest.
# It also builds the sanitizer build (build-asan/) and runs every test again there, with memory handed out as on a
# user's machine; PINVALE_SKIP_SANITIZER=1 leaves that half out for a quick run. Arguments go to both CTest runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/benchmarks.sh
export QT_QPA_PLATFORM=offscreen

# The tests' databases and folders go to memory when there is room: the tests wait on the disk far more than they
# compute, and every one of them makes its own copy of the template database.
if [ -z "${PINVALE_TEST_TMPDIR:-}" ] && [ -d /dev/shm ] &&
   [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt $((4 * 1024 * 1024)) ]; then
  PINVALE_TEST_TMPDIR=$(mktemp -d /dev/shm/pinvale-tests.XXXXXX)
  # Open as /tmp is: the printer queue's filters run as another user and keep their files there too.
  chmod 1777 "$PINVALE_TEST_TMPDIR"
  made_tmpdir=$PINVALE_TEST_TMPDIR
fi
sanitizer_build=
cleanup() {
  [ -n "$sanitizer_build" ] && kill -- "-$sanitizer_build" 2>/dev/null
  [ -n "${made_tmpdir:-}" ] && rm -rf "$made_tmpdir"
  return 0
}
trap cleanup EXIT

# One test per processor: more only made each of them slower, and the run no shorter.
run_tests() {
  (
    [ -n "${PINVALE_TEST_TMPDIR:-}" ] && export TMPDIR="$PINVALE_TEST_TMPDIR"
    cd "$1" && ctest --output-on-failure --parallel "$(nproc)" --timeout 900 "${@:2}"
  )
}

./scripts/deps.sh
if [ "${PINVALE_SKIP_SANITIZER:-0}" = 1 ]; then
  ./scripts/build.sh all "${benchmarks[@]}"
  run_tests build "$@"
  exit 0
fi

# The sanitizer build compiles beside the plain build and its tests, at the lowest priority: it takes the
# processors they leave, above all while the tests wait on the database engine. Its output is shown when it fails.
# A group of its own, so that a failed first half stops all of it.
mkdir -p build
sanitizer_log=build/sanitizer-build.log
PINVALE_SANITIZE=ON setsid nice -n 19 ./scripts/build.sh all >"$sanitizer_log" 2>&1 &
sanitizer_build=$!
./scripts/build.sh all "${benchmarks[@]}"
run_tests build "$@"
built=0
wait "$sanitizer_build" || built=$?
sanitizer_build=
if [ "$built" -ne 0 ]; then
  tail -n 200 "$sanitizer_log"
  echo "The sanitizer build failed (its whole output is in $sanitizer_log)." >&2
  exit 1
fi
run_tests build-asan "$@"
