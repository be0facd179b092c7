#!/usr/bin/env bash
# Installs what is missing, builds (the benchmarks too, built only), and runs every test headless through CTest.
# It also builds the sanitizer build (build-asan/) and runs every test again there; PINVALE_SKIP_SANITIZER=1 leaves
# that half out for a quick run. Arguments go to both CTest runs.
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
plain_tests=
sanitizer_tests=
cleanup() {
  for group in $sanitizer_build $plain_tests $sanitizer_tests; do
    kill -- "-$group" 2>/dev/null
  done
  [ -n "${made_tmpdir:-}" ] && rm -rf "$made_tmpdir"
  return 0
}
trap cleanup EXIT

# One test per processor, and at least four: more than one per processor only made each of them slower on 8, but on
# 2 processors four at once still left two fifths of them idle, the tests waiting on the database engine, servers
# and a page's timers.
run_tests() {
  (
    [ -n "${PINVALE_TEST_TMPDIR:-}" ] && export TMPDIR="$PINVALE_TEST_TMPDIR"
    local jobs
    jobs=$(nproc)
    [ "$jobs" -lt 4 ] && jobs=4
    cd "$1" && ctest --output-on-failure --parallel "$jobs" --timeout 900 "${@:2}"
  )
}

# A half's tests in a group of their own (stopped whole on the way out), their output kept in `log`.
start_tests() {
  local log=$1
  shift
  PINVALE_TEST_TMPDIR=${PINVALE_TEST_TMPDIR:-} setsid bash -c "$(declare -f run_tests); run_tests \"\$@\"" run_tests "$@" \
    >"$log" 2>&1 &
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
# A session of its own is also a scheduling group of its own where the kernel groups sessions (autogroup): the
# group's own niceness is what keeps it behind the plain build there, the process's alone gave it an equal share.
PINVALE_SANITIZE=ON setsid bash -c '{ echo 19 >/proc/self/autogroup; } 2>/dev/null; exec nice -n 19 ./scripts/build.sh all' \
  >"$sanitizer_log" 2>&1 &
sanitizer_build=$!
./scripts/build.sh all "${benchmarks[@]}"
# The plain tests run while the sanitizer build goes on, and the sanitizer tests start as soon as it is done, beside
# what is left of them: the tests wait on the database engine, on servers and on a page's timers far more than they
# compute, so one half's waits are the other's processors. Each half's output is shown whole when it ends.
plain_log=build/plain-tests.log
start_tests "$plain_log" build "$@"
plain_tests=$!
built=0
wait "$sanitizer_build" || built=$?
sanitizer_build=
sanitizer_tests_log=build/sanitizer-tests.log
if [ "$built" -eq 0 ]; then
  start_tests "$sanitizer_tests_log" build-asan "$@"
  sanitizer_tests=$!
fi
plain_passed=0
wait "$plain_tests" || plain_passed=$?
plain_tests=
echo "The plain build's tests:"
cat "$plain_log"
if [ "$built" -ne 0 ]; then
  tail -n 200 "$sanitizer_log"
  echo "The sanitizer build failed (its whole output is in $sanitizer_log)." >&2
  exit 1
fi
sanitizer_passed=0
wait "$sanitizer_tests" || sanitizer_passed=$?
sanitizer_tests=
echo "The sanitizer build's tests:"
cat "$sanitizer_tests_log"
if [ "$plain_passed" -ne 0 ] || [ "$sanitizer_passed" -ne 0 ]; then
  echo "Tests failed: the plain build's (exit $plain_passed), the sanitizer build's (exit $sanitizer_passed)." >&2
  exit $((plain_passed != 0 ? plain_passed : sanitizer_passed))
fi
