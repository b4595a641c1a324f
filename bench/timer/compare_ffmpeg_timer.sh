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
use_lxhost "${2:-$ROOT/build}"

# The look is set in full, so that the rows do not depend on the page's defaults: 50 lines of 576 are 93 pixels
# of 1080.
LOOK="--set TextType=2 --set startTime=1 --set endTime=$FRAMES --set fade=100
 --set FontHeight=50 --set TextPosition.x=-300 --set TextPosition.y=100 --set TextShadow.x=-250
 --set TextShadow.y=100 --set BoxShadow.x=-200 --set BoxShadow.y=100 --set tFaceON=true --set tShadowON=true
 --set tBoxON=true --set tBorderON=true --set tBoxShadowON=true --set gradOFF=false --set gradN=true --set radius=20
 --set boxLineW=2"
TEXT="Text=Lap time: 30.00 secs."
CLOCK="drawtext=fontfile=/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf:text='Lap time\: %{pts\:hms}':x=660:y=446:fontsize=93:fontcolor=white:shadowx=5:shadowy=5:box=1:boxcolor=yellow:boxborderw=12"

compare_header
# shellcheck disable=SC2086 # the settings are separate words
compare_row Lumivex_LXTimer "timer fast (direct)" "drawtext clock, box, shadow" "$CLOCK" --set "$TEXT" $LOOK \
    --set quality=true
# shellcheck disable=SC2086
compare_row Lumivex_LXTimer "timer good (layered, 4 passes)" "drawtext clock, box, shadow" "$CLOCK" --set "$TEXT" \
    $LOOK --set quality=false --set best=true --set convOn4=true
finish
