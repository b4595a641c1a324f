#!/bin/sh
# The camcorder viewfinder at 1920x1080: lxhost renders FRAMES frames (100) of its default clip (colour bars)
# through it and writes no files; FFmpeg draws its nearest look over as many generated frames of the same size,
# in BGRA: the eight bars of the four corner brackets and a REC panel as filled boxes at three-quarter opacity,
# and the clock in a 64-pixel bold serif with a shadow (drawbox x 9 + drawtext).
# Rows: the page's look (style 0: the REC panel, the clock in hours and minutes); style 1 (REC text and lamp,
# the clock with seconds) with the battery gauge and the tape symbol switched on.
# Whole-process time in milliseconds a frame, best of RUNS runs (3).
# Usage: [FRAMES=n] [RUNS=n] bench/camcorder/compare_ffmpeg.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${1:-$ROOT/build}"

compare_header
compare_row Lumivex_LXCamcorder "Lumivex_LXCamcorder (page look)" "drawbox x 9 + drawtext" "$VIEWFINDER_FF"
compare_row Lumivex_LXCamcorder "Lumivex_LXCamcorder (style 1, every mark)" "" "" \
    --set style=1 --set battInd=true --set tapeEnd=true --set opac=100

null_ff=$(ffmpeg_ms null)
note_times "$null_ff"
printf "%-40s %10s   %-34s %10s\n" "" "" "null" "$(per_frame "$null_ff")"
finish
