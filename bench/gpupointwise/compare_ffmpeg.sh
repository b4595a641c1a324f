#!/bin/sh
# The five point-wise GPU plug-ins at 1920x1080: lxhost renders FRAMES frames (100) of its
# default clip (colour bars) through each with its page defaults and writes no files;
# FFmpeg runs its nearest filter over as many generated frames of the same size.
# Whole-process time in milliseconds a frame, best of RUNS runs (3; the first run also
# warms Mesa's shader cache).
# Usage: [FRAMES=n] [RUNS=n] bench/gpupointwise/compare_ffmpeg.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${1:-$ROOT/build}"

printf "%-26s %10s   %-34s %10s %7s\n" "lxhost plug-in" "ms/frame" "FFmpeg filter" "ms/frame" "ratio"
row() {
    plugin=$1
    label=$2
    filter=$3
    if [ ! -f "$PLUGINS/$plugin.so" ]; then
        printf "%-26s %10s\n" "$plugin" "not built"
        return
    fi
    lx=$(host_ms "$PLUGINS/$plugin.so")
    ff=$(ffmpeg_ms "$filter")
    note_times "$lx" "$ff"
    printf "%-26s %10s   %-34s %10s %7s\n" "$plugin" "$(per_frame "$lx")" "$label" "$(per_frame "$ff")" "$(ratio "$lx" "$ff")"
}
row Lumivex_LXgpuScanlines "geq (sine row gain)" "$SCANLINES_FF"
row Lumivex_LXgpuMatrixRGB "colorchannelmixer (identity)" "$MATRIX_FF"
row Lumivex_LXgpuMonochrome "colorchannelmixer (Rec. 709 grey)" "$MONO_FF"
row Lumivex_LXgpuSoloRGB "colorchannelmixer (blue solo)" "$GPU_SOLO_FF"
row Lumivex_LXInterlace3D "geq (alpha of odd rows 0)" "$INTERLACE_FF"

# What the frames cost without an effect: the host with the copy-through test plug-in (CPU
# form and OpenGL form), FFmpeg with the null filter.
COPY="$BUILD/tests/render/Lumivex_TestCopyThrough.so"
null_ff=$(ffmpeg_ms null)
note_times "$null_ff"
if [ -f "$COPY" ]; then
    copy_cpu=$(host_ms "$COPY")
    copy_gl=$(host_ms "$COPY" --set useGL=true)
    note_times "$copy_cpu" "$copy_gl"
    printf "%-26s %10s   %-34s %10s\n" "copy-through (CPU)" "$(per_frame "$copy_cpu")" "null" "$(per_frame "$null_ff")"
    printf "%-26s %10s\n" "copy-through (OpenGL)" "$(per_frame "$copy_gl")"
else
    printf "%-26s %10s   %-34s %10s\n" "" "" "null" "$(per_frame "$null_ff")"
fi
finish
