#!/bin/sh
# The strobe and the reverse at 1920x1080 beside FFmpeg doing the same jobs: lxhost renders
# FRAMES frames (100) of its default clip (colour bars with interlaced motion) through each
# and writes no files; FFmpeg runs its filters over as many generated frames of the same
# size. Whole-process time in milliseconds a frame, best of RUNS runs (3).
#   simple strobe, hold 4    every fourth frame held (shuffleframes) and deinterlaced
#                            (yadif on planar RGB)
#   inter-frame motion       the held frame and the next blended at an opacity (tblend on
#                            planar RGB with alpha), every fourth held
#   inter-field motion       the same over the frame deinterlaced
#   reverse                  the clip played backwards (reverse, which holds every frame
#                            until the input ends; it stores them as 4:2:0 Y'CbCr to keep
#                            that within memory), then moved up one row (crop and pad)
# The copy-through test plug-in and FFmpeg's null filter give what a frame costs without
# an effect. Goal: each no slower a frame than FFmpeg.
# Usage: [FRAMES=n] [RUNS=n] bench/timefx/compare_ffmpeg_strobe_reverse.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${1:-$ROOT/build}"

compare_header
compare_row Lumivex_LXStrobe "Strobe simple, hold 4 (sharp)" "shuffleframes, yadif (gbrp)" \
    "$STROBE_FF" --set holdTime=4
compare_row Lumivex_LXStrobe "Strobe inter-frame, hold 4" "tblend, shuffleframes (gbrap)" \
    "$STROBE_FRAMES_FF" --set holdTime=4 --set framesMove=true
compare_row Lumivex_LXStrobe "Strobe inter-field (F1), hold 4" "yadif, tblend, shuffleframes (gbrp)" \
    "$STROBE_FIELDS_FF" --set holdTime=4 --set fieldsMoveF1=true
compare_row Lumivex_LXReverse "Reverse" "reverse, crop, pad (bgra)" "$REVERSE_FF"

COPY="$BUILD/tests/render/Lumivex_TestCopyThrough.so"
null_ff=$(ffmpeg_ms null)
note_times "$null_ff"
if [ -f "$COPY" ]; then
    copy=$(host_ms "$COPY")
    note_times "$copy"
    printf "%-40s %10s   %-34s %10s\n" "copy-through (no effect)" "$(per_frame "$copy")" "null" "$(per_frame "$null_ff")"
else
    printf "%-40s %10s   %-34s %10s\n" "" "" "null" "$(per_frame "$null_ff")"
fi
finish
