#!/bin/sh
# The OpenGL geometry plug-ins at 1920x1080: lxhost renders FRAMES frames (100) of its
# default clip (colour bars) through each and writes no files; FFmpeg runs its nearest
# filter graph over as many generated frames of the same size, in BGRA:
#   quad split (every quarter the input, the middle half of it): crop + overlay into the
#     four quarters; and with a clip of its own in every quarter;
#   multiply 3 x 3 (every tile the whole picture): scale to a third + tile, each output
#     frame holding the last nine;
#   rounded corners: no neighbour.
# Whole-process time in milliseconds a frame, best of RUNS runs (3).
# Usage: [FRAMES=n] [RUNS=n] bench/geometry/compare_ffmpeg.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${1:-$ROOT/build}"

CLIPS="--clip Clip1=bars --clip Clip2=ramp --clip Clip3=bars --clip Clip4=ramp \
--set clip1Src=2 --set clip2Src=2 --set clip3Src=2 --set clip4Src=2"

compare_header
compare_row Lumivex_LXQuadSplit "Lumivex_LXQuadSplit" "crop + overlay (4 quarters)" "$QUAD_FF"
# shellcheck disable=SC2086 # the clip options are words of their own
compare_row Lumivex_LXQuadSplit "Lumivex_LXQuadSplit (4 clips)" "" "" $CLIPS
compare_row Lumivex_LXMultiply "Lumivex_LXMultiply (3 x 3)" "scale + tile (3 x 3)" "$TILE_FF"
compare_row Lumivex_LXMultiply "Lumivex_LXMultiply (3 x 3, border)" "" "" --set border=true
compare_row Lumivex_LXRoundCorner "Lumivex_LXRoundCorner" "" ""

null_ff=$(ffmpeg_ms null)
note_times "$null_ff"
printf "%-34s %10s   %-30s %10s\n" "" "" "null" "$(per_frame "$null_ff")"
finish
