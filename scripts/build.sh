#!/usr/bin/env bash
# Configures and builds Pinvale into build/ (installing what is missing first). Names given build only those targets.
# PINVALE_SANITIZE=ON builds the sanitizer build into build-asan/ instead (PINVALE_BUILD_DIR names another folder).
set -euo pipefail
cd "$(dirname "$0")/.."
# PINVALE_DEPS=program installs only what the program needs (scripts/run.sh); the tests need the rest.
./scripts/deps.sh "${PINVALE_DEPS:-all}"
configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
build_dir=${PINVALE_BUILD_DIR:-build}
compiler=
# clang compiles the tree in two thirds of GCC's time (the test sources in half of it); GCC builds it as well.
command -v clang++ >/dev/null && compiler=clang++
if [ "${PINVALE_SANITIZE:-OFF}" = ON ]; then
  build_dir=${PINVALE_BUILD_DIR:-build-asan}
  configure+=(-DPINVALE_SANITIZE=ON)
  # The newest clang installed: clang 14's leak check dies stopping the database engine's threads, 16's does not.
  for version in 19 18 17 16 15; do
    if command -v "clang++-$version" >/dev/null; then
      compiler=clang++-$version
      break
    fi
  done
fi
command -v ninja >/dev/null && configure+=(-G Ninja)
[ -n "$compiler" ] && configure+=(-DCMAKE_CXX_COMPILER="$compiler")
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" "${configure[@]}" >/dev/null
fi
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
# The compilers' heap in huge pages: a tenth less compile time, most of it the kernel's work for fresh pages.
GLIBC_TUNABLES=glibc.malloc.hugetlb=1 cmake --build "$build_dir" --parallel "${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
