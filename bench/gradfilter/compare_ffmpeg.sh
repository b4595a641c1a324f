#!/bin/sh
# The graduated filter at 1920x1080 beside FFmpeg doing the same job. lxhost renders FRAMES
# frames (100) of its default clip (colour bars) with the look "sunset" (mode 5: each band
# colour c laid over the picture p as c + p * (1 - c)) and the lines where the page puts
# them (a quarter of the height above and below the centre), writing no files. FFmpeg draws
# the same three bands over as many generated frames: with geq alone (the formula per
# pixel), and with a geq gradient laid over the picture by blend's screen mode (which is
# the same formula). The frames' own cost: FFmpeg's null filter, and lxhost through the
# OpenGL copy-through test plug-in when it is built. Whole-process time in milliseconds a
# frame, best of RUNS runs (3).
# Usage: [FRAMES=n] [RUNS=n] bench/gradfilter/compare_ffmpeg.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${1:-$ROOT/build}"

SO="$PLUGINS/Lumivex_LXGradFilter.so"
[ -f "$SO" ] || { echo "$SCRIPT: Lumivex_LXGradFilter is not built in $BUILD" >&2; exit 1; }

echo "$FRAMES frames of $SIZE, best of $RUNS runs"
printf "%-44s %10s\n" "command" "ms/frame"
lx=$(host_ms "$SO" --set preset=4)
geq=$(ffmpeg_ms "$GRAD_GEQ_FF")
blend=$(ffmpeg_ms "$GRAD_BLEND_FF")
null_ff=$(ffmpeg_ms null)
note_times "$lx" "$geq" "$blend" "$null_ff"
printf "%-44s %10s\n" "lxhost Lumivex_LXGradFilter (sunset)" "$(per_frame "$lx")"
printf "%-44s %10s\n" "FFmpeg geq (the bands' formula per pixel)" "$(per_frame "$geq")"
printf "%-44s %10s\n" "FFmpeg blend screen over a geq gradient" "$(per_frame "$blend")"
printf "%-44s %10s\n" "FFmpeg null (generating the frames)" "$(per_frame "$null_ff")"
# What the frames cost through lxhost without an effect: the OpenGL form of the
# copy-through test plug-in.
COPY="$BUILD/tests/render/Lumivex_TestCopyThrough.so"
if [ -f "$COPY" ]; then
    copy_gl=$(host_ms "$COPY" --set useGL=true)
    note_times "$copy_gl"
    printf "%-44s %10s\n" "lxhost copy-through (OpenGL)" "$(per_frame "$copy_gl")"
fi
finish
