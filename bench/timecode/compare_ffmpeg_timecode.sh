#!/bin/sh
# The time-code burn-ins over `frames` (100) 1920 x 1080 frames of lxhost's colour bars, as a whole process
# writing nothing, beside FFmpeg burning a running time code in a box into as many frames of testsrc2 with its
# drawtext filter. Best of RUNS runs (3) each, in milliseconds a frame; every time also less the same command for
# one frame (its start-up). Rows:
#   timecode caption    the timeline time code in its half-transparent box with its progress line (page defaults)
#   timecode everything both time codes, clip details, reel and studio names and a logo
#   timecode lite       the light burn-in: time code in an opaque box and the clip name in a grey one
#   ffmpeg timecode     drawtext's time code at the same place and size, with a shadow, in a half-transparent box
#   ffmpeg timecode+box the same in an opaque box, and the clip name in a grey box (the light burn-in's work)
#   ffmpeg null         generating and moving the frames alone
# Usage: [RUNS=n] compare_ffmpeg_timecode.sh [frames] [build folder, default build]
set -eu
FRAMES=${1:-100}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${2:-$ROOT/build}"
TIMECODE="$PLUGINS/Lumivex_LXTimecode.so"
LITE="$PLUGINS/Lumivex_LXTimecodeLite.so"
for plugin in "$TIMECODE" "$LITE"; do
    [ -f "$plugin" ] || { echo "$SCRIPT: no $(basename "$plugin") in $PLUGINS (build first)" >&2; exit 1; }
done

EVERYTHING="--set showDest=true --set showSource=true --set detail_toggle=true --set reel_toggle=true
 --set textA_toggle=true --set redLogo=1"

startup_header
startup_row "timecode caption" host_ms "$TIMECODE" --set showDest=true
# shellcheck disable=SC2086 # the settings are separate words
startup_row "timecode everything" host_ms "$TIMECODE" $EVERYTHING
startup_row "timecode lite" host_ms "$LITE"
startup_row "ffmpeg timecode" ffmpeg_ms "$TIMECODE_FF"
startup_row "ffmpeg timecode+box" ffmpeg_ms "$TIMECODE_LITE_FF"
startup_row "ffmpeg null" ffmpeg_ms null
finish
