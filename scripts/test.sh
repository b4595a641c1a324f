#!/bin/sh
# Installs what is missing, builds and runs every test.
# Usage: scripts/test.sh [--sanitize]   (--sanitize: the AddressSanitizer/UBSan build)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
START=$(date +%s)
# Said however the run ends, so that a first run on a new machine, or CI, can be timed.
say_elapsed() {
    elapsed=$(($(date +%s) - START))
    printf 'test.sh: %dm%02ds\n' $((elapsed / 60)) $((elapsed % 60))
}
trap say_elapsed EXIT
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" "$@"
BUILD="$ROOT/build"
[ "${1:-}" = "--sanitize" ] && BUILD="$ROOT/build-asan"
JOBS=$(nproc 2>/dev/null || echo 2)
# Read by the sanitizer build only (its tests carry the leak suppressions of .ci/lsan.supp).
# The runtime does not follow the dynamic TLS of libraries loaded at run time
# (intercept_tls_get_addr=0): what it records of llvmpipe's LLVM on the main thread can be
# stale by the time the leak check reads it at exit, which then crashes the check itself
# ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal error") after a test
# passed, depending only on how the binary happens to be laid out.
export LSAN_OPTIONS="print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$BUILD" -j "$JOBS" --output-on-failure --timeout 300
