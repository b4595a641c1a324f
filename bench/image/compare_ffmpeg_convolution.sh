#!/bin/sh
# FFmpeg's 3 x 3 convolution with the benchmark's kernel (ones, divisor 9, on all four
# planes) over FRAMES (200) generated 1920 x 1080 BGRA frames: whole-process time less the
# time of the same pipeline with the null filter, in milliseconds a frame (best of RUNS
# runs, 3).
# Usage: [FRAMES=n] [RUNS=n] compare_ffmpeg_convolution.sh
set -eu
FRAMES=${FRAMES:-200}
# shellcheck source=bench/ffmpeg_common.sh
. "$(dirname "$0")/../ffmpeg_common.sh"

KERNEL="1 1 1 1 1 1 1 1 1"
CONV="format=bgra,convolution=0m='$KERNEL':1m='$KERNEL':2m='$KERNEL':3m='$KERNEL':0rdiv=1/9:1rdiv=1/9:2rdiv=1/9:3rdiv=1/9"

null_ms=$(ffmpeg_ms null)
bgra_ms=$(ffmpeg_ms format=bgra)
conv_ms=$(ffmpeg_ms "$CONV")
all_timed "$null_ms" "$bgra_ms" "$conv_ms" || exit 1
awk -v n="$null_ms" -v b="$bgra_ms" -v c="$conv_ms" -v f="$FRAMES" 'BEGIN {
    printf "null pipeline:           %.2f ms a frame\n", n / f
    printf "format=bgra pipeline:    %.2f ms a frame\n", b / f
    printf "bgra + convolution:      %.2f ms a frame\n", c / f
    printf "convolution less null:   %.2f ms a frame\n", (c - n) / f
    printf "convolution less bgra:   %.2f ms a frame\n", (c - b) / f
}'
