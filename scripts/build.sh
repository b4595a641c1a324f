#!/bin/sh
# Configures and builds the project. Usage: scripts/build.sh [--sanitize] [--run-only] [targets...]
# The normal build goes to build/, the sanitizer build to build-asan/. Tests and benchmarks
# are built (the sanitizer build has no benchmarks) unless --run-only asks for lxhost and the
# plug-ins alone; every run states which, so a build folder configured either way follows.
# The build shows its progress on one line, and the compiler's warnings and errors whole.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build"
FLAGS="-DCMAKE_BUILD_TYPE=RelWithDebInfo"
TESTS=ON
BENCH=ON
while [ "$#" -gt 0 ]; do
    case "$1" in
        --sanitize)
            BUILD="$ROOT/build-asan"
            FLAGS="-DCMAKE_BUILD_TYPE=Debug -DLX_SANITIZE=ON"
            BENCH=OFF
            ;;
        --run-only) TESTS=OFF BENCH=OFF ;;
        *) break ;;
    esac
    shift
done
FLAGS="$FLAGS -DLX_BUILD_TESTS=$TESTS -DLX_BUILD_BENCH=$BENCH"
JOBS=$(nproc 2>/dev/null || echo 2)
GENERATOR=""
if [ ! -f "$BUILD/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    GENERATOR="-G Ninja"
fi
# shellcheck disable=SC2086
cmake -S "$ROOT" -B "$BUILD" $GENERATOR $FLAGS >/dev/null

# The lines that only say which step runs are folded into one progress line, rewritten in
# place on a terminal and written at every tenth of the way into a log; every other line
# (warnings, errors, the command that failed) passes as it comes.
progress() {
    awk -v tty="$1" '
        function show(percent) {
            # Cut to fit a narrow terminal: a line that wraps is not rewritten in place.
            if (tty) { printf "\r\033[K[%3d%%] %s", percent, substr(step, 1, 64); shown = 1 }
            else if (int(percent / 10) > tenth) { tenth = int(percent / 10); printf "build: %d%%\n", percent }
            fflush()
        }
        BEGIN { tenth = -1 }
        # Ninja: "[12/460] Building CXX object ...", after the steps that check whether CMake
        # is to run again, which count on their own; the total grows when it does.
        /^\[[0-9]+\/[0-9]+\] Re-(checking globbed directories|running CMake)/ { next }
        /^\[[0-9]+\/[0-9]+\] / {
            split(substr($1, 2), count, "/")
            total = count[2] + 0
            if (total != lastTotal) { lastTotal = total; tenth = -1 }
            step = substr($0, length($1) + 2)
            if (count[1] > 0) show(int(100 * count[1] / total))
            next
        }
        # Make: "[ 45%] Building CXX object ..." and the lines around its steps.
        /^\[ *[0-9]+%\] / {
            percent = substr($0, 2, index($0, "%") - 2) + 0
            step = substr($0, index($0, "]") + 2)
            show(percent)
            next
        }
        /^ninja: no work to do\.$/ || /^Scanning dependencies of target / || /^Consolidate compiler generated dependencies/ { next }
        {
            if (shown) { printf "\r\033[K"; shown = 0 }
            print
            fflush()
        }
        END { if (shown) print "" }
    '
}

TTY=""
if [ -t 1 ]; then TTY=1; fi
# The progress lines are known by the default format of Ninja's status.
NINJA_STATUS="[%f/%t] "
export NINJA_STATUS
# The build's exit status comes out through descriptor 4, past the filter.
exec 3>&1
STATUS=$({ {
    built=0
    if [ "$#" -gt 0 ]; then
        cmake --build "$BUILD" -j "$JOBS" --target "$@" 2>&1 || built=$?
    else
        cmake --build "$BUILD" -j "$JOBS" 2>&1 || built=$?
    fi
    echo "$built" >&4
} | progress "$TTY" >&3; } 4>&1)
exec 3>&-
if [ "$STATUS" -ne 0 ]; then
    echo "build.sh: the build in $BUILD failed" >&2
    exit "$STATUS"
fi
