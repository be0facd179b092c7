#!/usr/bin/env bash
# Installs what is missing, builds, and starts Pinvale on its embedded database (created on the first start).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
exec ./build/vorl "$@"
