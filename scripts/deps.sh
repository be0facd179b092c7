#!/usr/bin/env bash
# Installs the Debian packages Pinvale needs to build, run and test, when any is missing; with `program`, only those
# the program needs to build and run.
set -euo pipefail

# What the program needs to build and run; `./scripts/deps.sh program` installs only these (scripts/run.sh).
program_packages=(
  g++ clang cmake ninja-build pkg-config lld
  qt6-base-dev libqt6sql6-ibase qt6-image-formats-plugins libgl-dev
  firebird3.0-server-core libfbclient2 firebird-dev
  libcurl4-openssl-dev libqrencode-dev libmicrohttpd-dev
  fonts-liberation2 fonts-dejavu-core
)
# What the tests, the tools and the benchmarks need besides.
test_packages=(
  clang-16 libclang-rt-16-dev llvm-16  # the sanitizer build's compiler and symbolizer (scripts/build.sh says why)
  firebird3.0-server firebird3.0-utils
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3-aiosmtpd openssl poppler-utils xvfb xauth chromium zbar-tools
  cups cups-client printer-driver-cups-pdf ghostscript
)
packages=("${program_packages[@]}")
[ "${1:-all}" = program ] || packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
