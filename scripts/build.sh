#!/bin/sh
# Configures and builds the project. Usage: scripts/build.sh [--sanitize] [targets...]
# The normal build goes to build/, the sanitizer build to build-asan/.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build"
FLAGS="-DCMAKE_BUILD_TYPE=RelWithDebInfo"
if [ "${1:-}" = "--sanitize" ]; then
    shift
    BUILD="$ROOT/build-asan"
    FLAGS="-DCMAKE_BUILD_TYPE=Debug -DLX_SANITIZE=ON -DLX_BUILD_BENCH=OFF"
fi
JOBS=$(nproc 2>/dev/null || echo 2)
GENERATOR=""
if [ ! -f "$BUILD/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    GENERATOR="-G Ninja"
fi
# shellcheck disable=SC2086
cmake -S "$ROOT" -B "$BUILD" $GENERATOR $FLAGS >/dev/null
if [ "$#" -gt 0 ]; then
    cmake --build "$BUILD" -j "$JOBS" --target "$@"
else
    cmake --build "$BUILD" -j "$JOBS"
fi
