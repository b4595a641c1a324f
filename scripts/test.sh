#!/bin/sh
# Installs what is missing, builds and runs every test.
# Usage: scripts/test.sh [--sanitize]   (--sanitize: the AddressSanitizer/UBSan build)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/setup.sh"
BUILD=$("$ROOT/scripts/build.sh" "$@" | tail -n 1)
JOBS=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$BUILD" -j "$JOBS" --output-on-failure --timeout 300
