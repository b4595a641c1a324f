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
use_lxhost "${2:-$ROOT/build}"
METADATA="$PLUGINS/Lumivex_LXMetaData.so"
[ -f "$METADATA" ] || { echo "$SCRIPT: no metadata plug-in in $PLUGINS (build first)" >&2; exit 1; }

SIDECAR=$(mktemp)
trap 'rm -f "$SIDECAR"' EXIT
cat >"$SIDECAR" <<'JSON'
{"{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}": {"Camera": "Camera A", "Lens": "50mm", "Scene": "12B", "Take": "3",
  "Operator": "J. Doe"}, "{08CD10AE-375E-47c5-9801-E89E24CFC619}": {"Originator": "Studio Nord"}}
JSON

EVERYTHING="--metadata $SIDECAR --set enable1=true --set showDest=true --set showSource=true
 --set TTransparency=90 --set BTransparency=50 --set enable2=true --set CDNameOnly=true --set enable3=true
 --set enable4=true --set vMetadataToSlot1=6 --set MD1addF=true --set enable5=true --set vMetadataToSlot2=7
 --set enable6=true --set vMetadataToSlot3=8 --set enable7=true --set vMetadataToSlot4=3
 --set enable8=true --set vMetadataToSlot5=5
 --set LED1=true --set LED2=true --set LED3=true --set LED4=true --set LED5=true
 --set search1= --set search2= --set search3= --set search4= --set search5="
# The page's text size 12 on 1080 lines: 32 pixels; the time code 12 x 0.25 % of 1080: 32 pixels too.
FONT=/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf
text() { # text X Y: one boxed text with a shadow
    echo "drawtext=fontfile=$FONT:text='$1':x=$2:y=$3:fontsize=32:fontcolor=white:shadowx=3:shadowy=3:box=1:boxcolor=black@0.2"
}
DRAWTEXT="$(text 'DST 10-00-00-00' 960 984),$(text 'SRC 10-00-00-00' 960 1020),$(text 'bars' 192 1016),$(text 'StereoD' 1440 1004),$(text 'Camera- Camera A' 960 22),$(text '50mm' 960 76),$(text '12B' 960 130),$(text '000001' 960 184),$(text 'Studio Nord' 960 238)"

startup_header
startup_row "metadata logo" host_ms "$METADATA"
# shellcheck disable=SC2086 # the settings are separate words
startup_row "metadata everything" host_ms "$METADATA" $EVERYTHING
startup_row "ffmpeg drawtext" ffmpeg_ms "$DRAWTEXT"
startup_row "ffmpeg null" ffmpeg_ms null
finish
