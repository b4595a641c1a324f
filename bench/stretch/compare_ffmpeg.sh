#!/bin/sh
# The strip stretch plug-ins at 1920x1080: lxhost renders FRAMES frames (100) of its
# default clip (colour bars) through each, writing no files; FFmpeg squeezes as many
# generated frames of the same size in BGRA with scale and pads them back to the frame
# width with transparent black, as the plug-ins' squeeze does. Rows:
#   half squeeze      Stretch with no stretch and no trim, squeezed to 0.5; FFmpeg
#                     scale=960:1080 and pad
#   page defaults     Stretch (stretch 26, trim -25, squeeze 0.75) beside FFmpeg's plain
#                     squeeze to 0.75 (scale=1440:1080 and pad), which has no strips;
#                     DoubleStretch (both sides 25, squeeze 1)
# Whole-process time in milliseconds a frame, best of RUNS runs (3).
# Usage: [FRAMES=n] [RUNS=n] bench/stretch/compare_ffmpeg.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${1:-$ROOT/build}"


echo "$FRAMES frames of $SIZE, best of $RUNS runs"
printf "%-32s %10s   %-30s %10s\n" "lxhost plug-in" "ms/frame" "FFmpeg filter" "ms/frame"
compare_row Lumivex_LXStretch "Stretch, half squeeze" "scale 960:1080 + pad" "$HALF_FF" \
    --set StretchX=0 --set TrimX=0 --set squeezeX=0.5
compare_row Lumivex_LXStretch "Stretch, page defaults" "scale 1440:1080 + pad" "$THREE_QUARTERS_FF"
compare_row Lumivex_LXDoubleStretch "DoubleStretch, page defaults" "" ""
finish
