#!/bin/sh
# FFmpeg filters comparable to the CPU filter plug-ins, on `frames` (200) generated
# 1920 x 1080 frames, in milliseconds a frame (best of RUNS whole-process runs, 3), less the
# same pipeline without the filter:
#   sharpen        convolution, the 3 x 3 kernel of strength "4" progressive
#                  (0 -2 0 / -2 13 -2 / 0 -2 0, divisor 5) on all four planes of BGRA
#   channel solo   colorchannelmixer copying red into blue, green and red of BGRA
#   checkerboard   lutrgb tinting red and green and setting alpha (a per-value table,
#                  like the plug-in's per-tile tables), and geq drawing the real pattern
# Usage: [RUNS=n] compare_ffmpeg_cpu.sh [frames]
set -eu
FRAMES=${1:-200}
# shellcheck source=bench/ffmpeg_common.sh
. "$(dirname "$0")/../ffmpeg_common.sh"
# shellcheck source=bench/ffmpeg_neighbours.sh
. "$(dirname "$0")/../ffmpeg_neighbours.sh"


null_ms=$(ffmpeg_ms null)
bgra_ms=$(ffmpeg_ms format=bgra)
conv_ms=$(ffmpeg_ms "$CPU_SHARPEN_FF")
mix_ms=$(ffmpeg_ms "$CPU_SOLO_FF")
lut_ms=$(ffmpeg_ms "$CHECKER_LUT_FF")
geq_ms=$(ffmpeg_ms "$CHECKER_GEQ_FF")
all_timed "$null_ms" "$bgra_ms" "$conv_ms" "$mix_ms" "$lut_ms" "$geq_ms" || exit 1
awk -v n="$null_ms" -v b="$bgra_ms" -v c="$conv_ms" -v m="$mix_ms" -v l="$lut_ms" -v g="$geq_ms" -v f="$FRAMES" 'BEGIN {
    printf "null pipeline:                 %6.2f ms a frame\n", n / f
    printf "format=bgra pipeline:          %6.2f ms a frame\n", b / f
    printf "                               whole   less null   less bgra\n"
    printf "convolution 3x3 (sharpen):     %6.2f  %9.2f  %10.2f\n", c / f, (c - n) / f, (c - b) / f
    printf "colorchannelmixer (solo):      %6.2f  %9.2f  %10.2f\n", m / f, (m - n) / f, (m - b) / f
    printf "lutrgb (checker tint):         %6.2f  %9.2f  %10.2f\n", l / f, (l - n) / f, (l - b) / f
    printf "geq (checker pattern):         %6.2f  %9.2f  %10.2f\n", g / f, (g - n) / f, (g - b) / f
}'
