#!/bin/sh
# The graduated filter at 1920x1080 beside FFmpeg doing the same job. lxhost renders FRAMES
# frames (100) of its default clip (colour bars) with the look "sunset" (mode 5: each band
# colour c laid over the picture p as c + p * (1 - c)) and the lines where the page puts
# them (a quarter of the height above and below the centre), writing no files. FFmpeg draws
# the same three bands over as many generated frames: with geq alone (the formula per
# pixel), and with a geq gradient laid over the picture by blend's screen mode (which is
# the same formula). The frames' own cost: FFmpeg's null filter, and lxhost through the
# OpenGL copy-through test plug-in when it is built. Whole-process time in milliseconds a
# frame, best of RUNS runs (3).
# Usage: [FRAMES=n] [RUNS=n] bench/gradfilter/compare_ffmpeg.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
use_lxhost "${1:-$ROOT/build}"

# band C1 C2 C3 C4: one channel of the "sunset" bands (0..1) down a 1080-row frame, from
# the top edge to the upper line (row 270), to the lower line (row 810), to the bottom edge.
band() {
    echo "if(lt(Y,270),$1+($2-$1)*Y/270,if(lt(Y,810),$2+($3-$2)*(Y-270)/540,$3+($4-$3)*(Y-810)/270))"
}
RED=$(band 1 0.5 0 0)
GREEN=$(band 0.25 0.1 0 0)
BLUE=$(band 0.7 0.2 0 0)
GEQ_FF="format=gbrp,geq=r='255*$RED+r(X,Y)*(1-$RED)':g='255*$GREEN+g(X,Y)*(1-$GREEN)':b='255*$BLUE+b(X,Y)*(1-$BLUE)'"
BLEND_FF="format=gbrp,split[p][q];[q]geq=r='255*$RED':g='255*$GREEN':b='255*$BLUE'[bands];[p][bands]blend=all_mode=screen"

SO="$PLUGINS/Lumivex_LXGradFilter.so"
[ -f "$SO" ] || { echo "$SCRIPT: Lumivex_LXGradFilter is not built in $BUILD" >&2; exit 1; }

echo "$FRAMES frames of $SIZE, best of $RUNS runs"
printf "%-44s %10s\n" "command" "ms/frame"
lx=$(host_ms "$SO" --set preset=4)
geq=$(ffmpeg_ms "$GEQ_FF")
blend=$(ffmpeg_ms "$BLEND_FF")
null_ff=$(ffmpeg_ms null)
note_times "$lx" "$geq" "$blend" "$null_ff"
printf "%-44s %10s\n" "lxhost Lumivex_LXGradFilter (sunset)" "$(per_frame "$lx")"
printf "%-44s %10s\n" "FFmpeg geq (the bands' formula per pixel)" "$(per_frame "$geq")"
printf "%-44s %10s\n" "FFmpeg blend screen over a geq gradient" "$(per_frame "$blend")"
printf "%-44s %10s\n" "FFmpeg null (generating the frames)" "$(per_frame "$null_ff")"
# What the frames cost through lxhost without an effect: the OpenGL form of the
# copy-through test plug-in.
COPY="$BUILD/tests/render/Lumivex_TestCopyThrough.so"
if [ -f "$COPY" ]; then
    copy_gl=$(host_ms "$COPY" --set useGL=true)
    note_times "$copy_gl"
    printf "%-44s %10s\n" "lxhost copy-through (OpenGL)" "$(per_frame "$copy_gl")"
fi
finish
