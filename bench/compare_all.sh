#!/bin/sh
# Every plug-in of the build at 1920x1080 in one table: lxhost renders FRAMES frames (100)
# of its default clip (colour bars) through it with its page defaults (and the settings
# named below) and writes no files; FFmpeg runs its nearest filter over as many generated
# frames of the same size. Whole-process time in milliseconds a frame, best of RUNS runs
# (3; the first run also warms Mesa's shader cache), and the ratio lxhost / FFmpeg.
#
# The goal column: point-wise GPU looks within 1.5x of their neighbour, the other OpenGL
# plug-ins within 2x, CPU plug-ins at or below theirs. A plug-in with no natural
# neighbour (or one this table does not know yet) is set beside FFmpeg moving the frames
# alone (format=bgra), marked "baseline", and has no goal. The last line is the host's
# own share of a frame: the copy-through test plug-in, less the start-up of a one-frame
# run (goal: at most 1.5 ms).
# Usage: [FRAMES=n] [RUNS=n] bench/compare_all.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${1:-$ROOT/build}"

PASS_THROUGH_FF="format=bgra"
# The pause holds frames 40 to 60 on frame 40; the flash blanks 2 frames after every 3
# strictly inside frames 10 to 90 (frame f is FFmpeg's n + 1).
PAUSE_FF="format=bgra,loop=loop=20:size=1:start=39"
FLASH_FF="format=bgra,lutrgb=r=0:g=0:b=0:a=0:enable='gt(n+1,10)*lt(n+1,90)*gte(mod(n-10,5),3)'"
# The face blur's new region: 240 x 400 about the frame's centre.
FACE_FF="format=bgra,split[a][b];[b]crop=240:400:840:340,boxblur=4:2[f];[a][f]overlay=840:340"

# neighbour DELIVERABLE: sets GOAL (point, gpu, cpu or none), FF_LABEL, FF_FILTER and
# OPTIONS (lxhost's settings for the comparison; TEXT_OPTION, one setting whose value holds
# blanks) for a plug-in.
neighbour() {
    OPTIONS=
    TEXT_OPTION=
    case "$1" in
        Lumivex_LXgpuScanlines) set -- point "geq (sine row gain)" "$SCANLINES_FF" ;;
        Lumivex_LXgpuMatrixRGB) set -- point "colorchannelmixer (identity)" "$MATRIX_FF" ;;
        Lumivex_LXgpuMonochrome) set -- point "colorchannelmixer (709 grey)" "$MONO_FF" ;;
        Lumivex_LXgpuSoloRGB) set -- point "colorchannelmixer (blue solo)" "$GPU_SOLO_FF" ;;
        Lumivex_LXInterlace3D) set -- point "geq (alpha of odd rows 0)" "$INTERLACE_FF" ;;
        Lumivex_LXgpuFilmgrain) set -- point "noise (temporal, uniform)" "$GRAIN_FF" ;;
        Lumivex_LXgpuTubeguns) set -- gpu "rgbashift (red, blue by 6)" "$TUBEGUNS_FF" ;;
        Lumivex_LXgpuMosaic) set -- gpu "pixelize (17 x 15)" "$MOSAIC_FF" ;;
        Lumivex_LXgpuPencil) set -- gpu "sobel" "$PENCIL_FF" ;;
        Lumivex_gpuBloom) set -- gpu "boxblur 21x21, screen" "$BLOOM_FF" ;;
        Lumivex_LXgpuSharpen) set -- gpu "convolution (3x3 sharpen)" "$GPU_SHARPEN_FF" ;;
        Lumivex_LXgpuDilate) set -- gpu "dilation (3x3 maximum)" "$DILATE_FF" ;;
        Lumivex_LXDeinterlaceDalmor) set -- gpu "bwdif (gbrp)" "$BWDIF_FF" ;;
        Lumivex_LXQuadSplit) set -- gpu "crop + overlay (4 quarters)" "$QUAD_FF" ;;
        Lumivex_LXMultiply) set -- gpu "scale + tile (3 x 3)" "$TILE_FF" ;;
        Lumivex_LXStretch) set -- gpu "scale 1440:1080 + pad" "$THREE_QUARTERS_FF" ;;
        Lumivex_LXGradFilter)
            set -- gpu "geq bands, blend screen" "$GRAD_BLEND_FF"
            OPTIONS="--set preset=4"
            ;;
        Lumivex_LXSharpen)
            set -- cpu "convolution (3x3 sharpen)" "$CPU_SHARPEN_FF"
            OPTIONS="--set ProcessAll=true --set strengthD=true --set Page1W_ToggleHQ=false"
            ;;
        Lumivex_LXSoloRGB)
            set -- cpu "colorchannelmixer (red solo)" "$CPU_SOLO_FF"
            OPTIONS="--set RED_ONLY=true"
            ;;
        Lumivex_LXChecker4k)
            set -- cpu "lutrgb (tint, alpha)" "$CHECKER_LUT_FF"
            OPTIONS="--set Medium=true"
            ;;
        Lumivex_LXDeinterlace) set -- cpu "yadif (gbrp)" "$YADIF_FF" ;;
        Lumivex_LXFieldInvert) set -- cpu "il swap fields (bgra)" "$FIELD_SWAP_FF" ;;
        Lumivex_LXChromaDelay)
            set -- cpu "chromashift 3 (yuv444p)" "$CHROMA_SHIFT_FF"
            OPTIONS="--set ChromaDelay=3"
            ;;
        Lumivex_LXBlurFace) set -- cpu "crop, boxblur, overlay" "$FACE_FF" ;;
        Lumivex_LXPause)
            set -- cpu "loop (frames 40 to 60)" "$PAUSE_FF"
            OPTIONS="--set endTime=60 --set startTime=40"
            ;;
        Lumivex_LXFlash)
            set -- cpu "lutrgb with enable" "$FLASH_FF"
            OPTIONS="--set endTime=90 --set startTime=10 --set playFrames=3 --set skipFrames=2"
            ;;
        Lumivex_LXCounter)
            set -- cpu "drawtext (box, border, shadow)" "$DRAWTEXT_FF"
            OPTIONS="--set tFaceON=true --set tOutlineON=true --set tShadowON=true --set tBoxON=true"
            ;;
        Lumivex_LXStrobe)
            set -- cpu "shuffleframes, yadif (gbrp)" "$STROBE_FF"
            OPTIONS="--set holdTime=4"
            ;;
        Lumivex_LXReverse) set -- cpu "reverse, crop, pad (bgra)" "$REVERSE_FF" ;;
        Lumivex_LXTimecode)
            set -- cpu "drawtext time code, box" "$TIMECODE_FF"
            OPTIONS="--set showDest=true"
            ;;
        Lumivex_LXTimecodeLite) set -- cpu "drawtext time code, name" "$TIMECODE_LITE_FF" ;;
        Lumivex_LXTimer)
            set -- cpu "drawtext clock, box, shadow" "$TIMER_FF"
            OPTIONS="$TIMER_LOOK --set quality=true"
            TEXT_OPTION=$TIMER_TEXT
            ;;
        # A fresh page shows no city: one city is the smallest clock it draws.
        Lumivex_LXWorldClock)
            set -- cpu "drawtext, one clock text" "$WORLDCLOCK_FF"
            OPTIONS="--set Page1W_tCityA=true"
            ;;
        Lumivex_LXCamcorder) set -- cpu "drawbox x 9 + drawtext" "$VIEWFINDER_FF" ;;
        Lumivex_LXMetaData)
            set -- cpu "drawtext x 9 (texts in boxes)" "$METADATA_FF"
            OPTIONS="--metadata $ROOT/bench/metadata/sidecar.json $METADATA_OPTIONS"
            ;;
        # The 3-D grid (planes of lines and clips seen through a perspective camera) and
        # the projector (a film projector's lamp flicker and gate weave) have no FFmpeg
        # filter doing the like: any chain of filters imitating them would time a
        # different job. They stay beside the frames moved alone, and
        # bench/geometry/compare_passthrough.sh sets them beside the GPU family's
        # pass-through.
        *) set -- none "format=bgra (baseline)" "$PASS_THROUGH_FF" ;;
    esac
    GOAL=$1
    FF_LABEL=$2
    FF_FILTER=$3
}

# goal_met KIND RATIO: the goal of a kind of plug-in, and whether the ratio meets it.
goal_met() {
    case "$1" in
        point) limit=1.5 ;;
        gpu) limit=2 ;;
        cpu) limit=1 ;;
        *) echo "-"; return ;;
    esac
    case "$2" in
        -) echo "<= $limit ?" ;;
        *) awk -v r="$2" -v l="$limit" 'BEGIN { printf "<= %s %s", l, (r <= l ? "met" : "missed") }' ;;
    esac
}

echo "$FRAMES frames of $SIZE, best of $RUNS runs"
printf "%-28s %9s   %-30s %9s %6s   %s\n" "lxhost plug-in" "ms/frame" "FFmpeg neighbour" "ms/frame" "ratio" "goal"
for library in "$PLUGINS"/*.so; do
    [ -f "$library" ] || continue
    plugin=$(basename "$library" .so)
    neighbour "$plugin"
    # shellcheck disable=SC2086 # the settings are separate words
    lx=$(host_ms "$library" $OPTIONS ${TEXT_OPTION:+--set "$TEXT_OPTION"})
    ff=$(ffmpeg_ms "$FF_FILTER")
    note_times "$lx" "$ff"
    r=$(ratio "$lx" "$ff")
    printf "%-28s %9s   %-30s %9s %6s   %s\n" "$plugin" "$(per_frame "$lx")" "$FF_LABEL" "$(per_frame "$ff")" \
        "$r" "$(goal_met "$GOAL" "$r")"
done

COPY="$BUILD/tests/render/Lumivex_TestCopyThrough.so"
if [ -f "$COPY" ]; then
    whole=$(host_ms "$COPY")
    one=$(FRAMES=1 host_ms "$COPY")
    note_times "$whole" "$one"
    if all_timed "$whole" "$one"; then
        awk -v w="$whole" -v o="$one" -v n="$FRAMES" 'BEGIN {
            share = (w - o) / (n - 1 > 0 ? n - 1 : 1)
            printf "host share of a frame (copy-through, less start-up): %.2f ms   goal <= 1.5 %s\n", share,
                (share <= 1.5 ? "met" : "missed") }'
    fi
else
    echo "host share of a frame: the copy-through test plug-in is not built in $BUILD"
fi
finish
