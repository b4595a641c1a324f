#!/bin/sh
# The world clock at 1920x1080: lxhost renders FRAMES frames (100) of its default clip (colour bars) through it,
# writing no files; FFmpeg burns a running clock into as many generated frames of the same size with drawtext,
# the nearest thing it has. Rows:
#   no city          the page as a new effect has it: every city off, the frame copied through (FFmpeg null)
#   one city         London at the page's size and look (classic, dark variant), sweeping second hand
#   five cities      all five at size 2 (0.75) with gap 1, the roman & gold look, side by side across the frame
# Whole-process time in milliseconds a frame, best of RUNS runs (3).
# Usage: [FRAMES=n] [RUNS=n] bench/worldclock/compare_ffmpeg.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${1:-$ROOT/build}"

FIVE_TEXTS="$WORLDCLOCK_FF,$WORLDCLOCK_FF,$WORLDCLOCK_FF,$WORLDCLOCK_FF,$WORLDCLOCK_FF"

compare_header
compare_row Lumivex_LXWorldClock "WorldClock, no city" "null" "null"
compare_row Lumivex_LXWorldClock "WorldClock, one city" "drawtext, one clock text" "$WORLDCLOCK_FF" \
    --set Page1W_tCityA=true
compare_row Lumivex_LXWorldClock "WorldClock, five cities" "drawtext, five clock texts" "$FIVE_TEXTS" \
    --set Page1W_tCityA=true --set Page1W_tCityB=true --set Page1W_tCityC=true --set Page1W_tCityD=true \
    --set Page1W_tCityE=true --set size2=true --set vStyle=5 --set ClockPos.x=150 --set ClockPos.y=200
finish
