#!/bin/sh
# Seven GPU plug-ins at 1920x1080 (tube-gun, mosaic, pencil sketch, bloom, film grain,
# sharpen, dilate): lxhost renders FRAMES frames (100) of its default clip (colour bars)
# through each with its page defaults and writes no files; FFmpeg runs its neighbouring
# filter (a channel shift, tile averages, a Sobel edge, a box blur laid over with screen, a
# 3 x 3 convolution, noise, dilation) over as many generated frames of the same size, in
# BGRA. Bloom is timed at its default 10 passes and at the page's maximum of 25.
# Whole-process time in milliseconds a frame, best of RUNS runs (3; the first run also
# warms Mesa's shader cache).
#
# Bloom sums its rows and then its columns in two passes through a float picture, each a
# short run of texels; it is still the slowest of these. FRAMES=10 RUNS=1 gives a quick look.
# Usage: [FRAMES=n] [RUNS=n] bench/gpuneighbourhood/compare_ffmpeg.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${1:-$ROOT/build}"

compare_header
compare_row Lumivex_LXgpuTubeguns "Lumivex_LXgpuTubeguns" "rgbashift (red, blue by 6)" "$TUBEGUNS_FF"
compare_row Lumivex_LXgpuMosaic "Lumivex_LXgpuMosaic" "pixelize (17 x 15)" "$MOSAIC_FF"
compare_row Lumivex_LXgpuPencil "Lumivex_LXgpuPencil" "sobel" "$PENCIL_FF"
compare_row Lumivex_gpuBloom "Lumivex_gpuBloom (10 passes)" "boxblur 21x21, screen" "$BLOOM_FF"
compare_row Lumivex_gpuBloom "Lumivex_gpuBloom (25 passes)" "boxblur 21x21, screen" "$BLOOM_FF" --set iterations=25
compare_row Lumivex_LXgpuFilmgrain "Lumivex_LXgpuFilmgrain" "noise (temporal, uniform)" "$GRAIN_FF"
compare_row Lumivex_LXgpuSharpen "Lumivex_LXgpuSharpen" "convolution (3x3 sharpen)" "$GPU_SHARPEN_FF"
compare_row Lumivex_LXgpuDilate "Lumivex_LXgpuDilate" "dilation (3x3 maximum)" "$DILATE_FF"

# What the frames cost without an effect: the OpenGL form of the copy-through test plug-in
# through lxhost, the null filter through FFmpeg.
COPY="$BUILD/tests/render/Lumivex_TestCopyThrough.so"
null_ff=$(ffmpeg_ms null)
note_times "$null_ff"
if [ -f "$COPY" ]; then
    copy_gl=$(host_ms "$COPY" --set useGL=true)
    note_times "$copy_gl"
    printf "%-32s %10s   %-30s %10s\n" "copy-through (OpenGL)" "$(per_frame "$copy_gl")" "null" "$(per_frame "$null_ff")"
else
    printf "%-32s %10s   %-30s %10s\n" "" "" "null" "$(per_frame "$null_ff")"
fi
finish
