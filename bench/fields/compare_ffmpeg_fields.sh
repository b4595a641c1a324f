#!/bin/sh
# The field plug-ins at 1920x1080 beside the FFmpeg filters a user would pick instead:
# lxhost renders FRAMES frames (100) of its default clip (colour bars with interlaced
# motion) through each plug-in and writes no files; FFmpeg runs its filter over as many
# generated frames of the same size, in the pixel format the filter works in (yadif and
# bwdif: planar RGB, one frame a frame; il: BGRA with the fields swapped; chromashift:
# 4:4:4 Y'CbCr, 3 pixels). The copy-through test plug-in and FFmpeg's null filter give what
# a frame costs without an effect. Whole-process time in milliseconds a frame, best of RUNS
# runs (3). Goal: each plug-in at least as fast as its nearest FFmpeg filter.
# Usage: [FRAMES=n] [RUNS=n] bench/fields/compare_ffmpeg_fields.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$ROOT/bench/ffmpeg_neighbours.sh"
use_lxhost "${1:-$ROOT/build}"

compare_header
compare_row Lumivex_LXDeinterlace "Deinterlace interpolate (8 bit)" "yadif (gbrp)" "$YADIF_FF"
compare_row Lumivex_LXDeinterlace "Deinterlace interpolate (8 bit)" "bwdif (gbrp)" "$BWDIF_FF"
compare_row Lumivex_LXDeinterlace "Deinterlace line double (8 bit)" "yadif (gbrp)" "$YADIF_FF" --set deiType0=true
compare_row Lumivex_LXDeinterlace "Deinterlace blend (8 bit)" "yadif (gbrp)" "$YADIF_FF" --set deiType4=true
compare_row Lumivex_LXDeinterlace "Deinterlace interpolate (16 bit+alpha)" "yadif (gbrp16)" \
    "format=gbrp16,yadif=mode=send_frame" --set FormatSelector=3
compare_row Lumivex_LXDeinterlaceDalmor "DeinterlaceDalmor (OpenGL)" "bwdif (gbrp)" "$BWDIF_FF"
compare_row Lumivex_LXFieldInvert "FieldInvert temporal" "il swap fields (bgra)" \
    "$FIELD_SWAP_FF" --set temporal=true
compare_row Lumivex_LXFieldInvert "FieldInvert spatial" "il swap fields (bgra)" "$FIELD_SWAP_FF"
compare_row Lumivex_LXChromaDelay "ChromaDelay 3 pixels" "chromashift 3 (yuv444p)" \
    "$CHROMA_SHIFT_FF" --set ChromaDelay=3

# What a frame costs without an effect: the copy-through test plug-in on the CPU and through
# the OpenGL output (the half-line deinterlacer's road), FFmpeg's null filter.
COPY="$BUILD/tests/render/Lumivex_TestCopyThrough.so"
null_ff=$(ffmpeg_ms null)
note_times "$null_ff"
if [ -f "$COPY" ]; then
    copy=$(host_ms "$COPY")
    copy_gl=$(host_ms "$COPY" --set useGL=true)
    note_times "$copy" "$copy_gl"
    printf "%-40s %9s   %-34s %9s\n" "copy-through (no effect)" "$(per_frame "$copy")" "null" "$(per_frame "$null_ff")"
    printf "%-40s %9s\n" "copy-through (OpenGL)" "$(per_frame "$copy_gl")"
else
    printf "%-40s %9s   %-34s %9s\n" "" "" "null" "$(per_frame "$null_ff")"
fi
finish
