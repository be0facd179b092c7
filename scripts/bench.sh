#!/usr/bin/env bash
# Builds and runs the speed benchmarks (Google Benchmark programs, not part of the tests) and prints one line per
# figure. The full output of each program goes to build/bench/<program>.log. bench_start times the program's first
# start and a later start to the main window (median of 5 each).
#   BENCH_DISK_DIR  folder on disk for the on-disk database (default: $TMPDIR or /tmp)
#   BENCH_SHM_DIR   folder in memory for the second database (default: /dev/shm)
#   BENCH_RETAINED  1: bench_posting also posts with commit-retaining alone (the commit before renewing), side by side
#   BENCH_TRACE     bench_posting: post numbers (e.g. 2,577) whose row writes go to its log one by one, nested
#   BENCH_ROWS_OUT  bench_posting: file that receives every row after the posts, to compare two builds' results
#   BENCH_TABLES    1: bench_posting also prints the rows read and written per post, table by table
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/benchmarks.sh
BUILD_JOBS="${BENCH_JOBS:-4}" ./scripts/build.sh "${benchmarks[@]}" >/dev/null
mkdir -p build/bench
# The benchmarks make their own template database from the objects built into them, not the one of the last test run.
export PINVALE_TEMPLATE_DB="$PWD/build/bench/no-template.gdb"
rm -f "$PINVALE_TEMPLATE_DB"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for bench in "${benchmarks[@]}"; do
  program=$(find build -type f -name "$bench" -perm -u+x | head -n1)
  "$program" "$@" >"build/bench/$bench.log" 2>&1 || { cat "build/bench/$bench.log"; exit 1; }
  grep -E '^(database|figure:)' "build/bench/$bench.log" | sed "s/^figure: /$bench: /"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
