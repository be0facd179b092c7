#!/usr/bin/env bash
# Installs what the program needs when missing, builds the program and its template database (nothing of the
# tests), and starts Pinvale on its embedded database (created on the first start).
set -euo pipefail
cd "$(dirname "$0")/.."
PINVALE_DEPS=program ./scripts/build.sh vorl vorl_template
exec ./build/vorl "$@"
