#!/bin/sh
# The counter burnt into `frames` (100) 1920 x 1080 frames of lxhost's colour bars, as a whole process writing
# nothing, beside FFmpeg burning a text of the same size into as many frames of testsrc2 with its drawtext
# filter. Best of RUNS runs (3) each, in milliseconds a frame; every time also less the same command for one
# frame (its start-up). Rows:
#   counter fast       the page's look with face, outline, shadow and box switched on (a fresh page has every
#                      layer off), drawn straight onto the picture ("quality" on)
#   counter good       the same through the smoothing layers (the page's drawing mode)
#   counter everything box with gradient, sheen, border and shadow, outline, face and outline sheens, four passes
#   drawtext           the same text and height, white with a black outline, a shadow and a box
# Usage: [RUNS=n] compare_ffmpeg_counter.sh [frames] [build folder, default build]
set -eu
FRAMES=${1:-100}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${2:-$ROOT/build}"
COUNTER="$PLUGINS/Lumivex_LXCounter.so"
[ -f "$COUNTER" ] || { echo "$SCRIPT: no counter plug-in in $PLUGINS (build first)" >&2; exit 1; }

LAYERS="--set tFaceON=true --set tOutlineON=true --set tShadowON=true --set tBoxON=true"
EVERYTHING="$LAYERS --set tBoxBorderON=true --set tBoxShadowON=true
 --set faceGradON=true --set borderGradON=true --set gradON=true --set boxGradON=true --set convOn4=true
 --set BorderGlow=6"

startup_header
# shellcheck disable=SC2086 # the settings are separate words
startup_row "counter fast" host_ms "$COUNTER" $LAYERS --set quality=true
# shellcheck disable=SC2086
startup_row "counter good" host_ms "$COUNTER" $LAYERS
# shellcheck disable=SC2086
startup_row "counter everything" host_ms "$COUNTER" --set best=true $EVERYTHING
startup_row "ffmpeg drawtext" ffmpeg_ms "$DRAWTEXT_FF"
startup_row "ffmpeg null" ffmpeg_ms null
finish
