#!/bin/sh
# The glass bevel at 1920x1080 beside the GPU family's pass-through: lxhost renders FRAMES
# frames (100) of its default clip (colour bars) through the glass bevel (page defaults,
# and with its highlight on) and through the colour matrix at its identity page defaults,
# writing no files. Whole-process time in milliseconds a frame, best of RUNS runs (3), and
# the glass bevel's time as a multiple of the pass-through's.
# Usage: [FRAMES=n] [RUNS=n] bench/glassbevel/compare_passthrough.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
use_lxhost "${1:-$ROOT/build}"

for plugin in Lumivex_LXGlassBevel Lumivex_LXgpuMatrixRGB; do
    [ -f "$PLUGINS/$plugin.so" ] || { echo "$SCRIPT: $plugin is not built" >&2; exit 1; }
done

through=$(host_ms "$PLUGINS/Lumivex_LXgpuMatrixRGB.so")
note_times "$through"
printf "%-40s %10s %8s\n" "lxhost render" "ms/frame" "ratio"
printf "%-40s %10s %8s\n" "colour matrix, identity (pass-through)" "$(per_frame "$through")" "1.00"
row() {
    label=$1
    shift
    lx=$(host_ms "$PLUGINS/Lumivex_LXGlassBevel.so" "$@")
    note_times "$lx"
    ratio=failed
    if all_timed "$lx" "$through"; then
        ratio=$(awk -v a="$lx" -v b="$through" 'BEGIN { printf "%.2f", a / b }')
    fi
    printf "%-40s %10s %8s\n" "$label" "$(per_frame "$lx")" "$ratio"
}
row "glass bevel, page defaults"
row "glass bevel, with highlight" --set secondary=true
finish
