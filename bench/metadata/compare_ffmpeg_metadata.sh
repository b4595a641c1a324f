#!/bin/sh
# The metadata overlay burnt into `frames` (100) 1920 x 1080 frames of lxhost's colour bars with a metadata
# sidecar, as a whole process writing nothing, beside FFmpeg burning as many texts in boxes into as many frames of
# testsrc2 with its drawtext filter. Best of RUNS runs (3) each, in milliseconds a frame; every time also less the
# same command for one frame (its start-up). Rows:
#   metadata logo       the page's defaults: the logo alone
#   metadata everything both time codes with the progress line, clip details, user text, five metadata rows, five
#                       lit lamps and the logo
#   ffmpeg drawtext     a time code and seven texts at the rows' sizes and places, each with a shadow and a box
#   ffmpeg null         generating and moving the frames alone
# Usage: [RUNS=n] compare_ffmpeg_metadata.sh [frames] [build folder, default build]
set -eu
FRAMES=${1:-100}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${2:-$ROOT/build}"
METADATA="$PLUGINS/Lumivex_LXMetaData.so"
[ -f "$METADATA" ] || { echo "$SCRIPT: no metadata plug-in in $PLUGINS (build first)" >&2; exit 1; }

startup_header
startup_row "metadata logo" host_ms "$METADATA"
# shellcheck disable=SC2086 # the settings are separate words
startup_row "metadata everything" host_ms "$METADATA" --metadata "$ROOT/bench/metadata/sidecar.json" \
    $METADATA_OPTIONS
startup_row "ffmpeg drawtext" ffmpeg_ms "$METADATA_FF"
startup_row "ffmpeg null" ffmpeg_ms null
finish
