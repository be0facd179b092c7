#!/usr/bin/env bash
# Configures and builds Pinvale into build/ (installing what is missing first). Names given build only those targets.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# clang compiles the tree in two thirds of GCC's time (the test sources in half of it); GCC builds it as well.
compiler=()
command -v clang++ >/dev/null && compiler=(-DCMAKE_CXX_COMPILER=clang++)
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build "${generator[@]}" "${compiler[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
# The compilers' heap in huge pages: a tenth less compile time, most of it the kernel's work for fresh pages.
GLIBC_TUNABLES=glibc.malloc.hugetlb=1 cmake --build build --parallel "${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
