#!/bin/sh
# The timer burnt into FRAMES (100) 1920 x 1080 frames of lxhost's colour bars, as a whole process writing
# nothing, in both drawing modes, beside FFmpeg's drawtext burning a running clock of the same height with a box
# and a shadow into as many frames of testsrc2. Best of RUNS runs (3) each, in milliseconds a frame.
#   timer fast   the template counting over every frame, face, shadow and box on, drawn straight onto the
#                picture ("quality" on)
#   timer good   the same through the smoothing layers, four smoothing passes
# Usage: [RUNS=n] compare_ffmpeg_timer.sh [frames] [build folder, default build]
set -eu
FRAMES=${1:-100}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${2:-$ROOT/build}"

compare_header
# shellcheck disable=SC2086 # the settings are separate words
compare_row Lumivex_LXTimer "timer fast (direct)" "drawtext clock, box, shadow" "$TIMER_FF" \
    --set "$TIMER_TEXT" $TIMER_LOOK --set quality=true
# shellcheck disable=SC2086
compare_row Lumivex_LXTimer "timer good (layered, 4 passes)" "drawtext clock, box, shadow" "$TIMER_FF" \
    --set "$TIMER_TEXT" $TIMER_LOOK --set best=true --set convOn4=true
finish
