#!/bin/sh
# FFmpeg's 3 x 3 convolution with the benchmark's kernel (ones, divisor 9, on all four
# planes) over 200 generated 1920 x 1080 BGRA frames: whole-process time less the time of
# the same pipeline with the null filter, in milliseconds a frame (best of three runs).
set -eu
command -v ffmpeg >/dev/null || { echo "ffmpeg is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
FRAMES=200
KERNEL="1 1 1 1 1 1 1 1 1"
CONV="format=bgra,convolution=0m='$KERNEL':1m='$KERNEL':2m='$KERNEL':3m='$KERNEL':0rdiv=1/9:1rdiv=1/9:2rdiv=1/9:3rdiv=1/9"

best() {
    filter=$1
    best_ms=
    for run in 1 2 3; do
        start=$(date +%s%N)
        ffmpeg -v error -f lavfi -i testsrc2=size=1920x1080:rate=25 -frames:v $FRAMES -vf "$filter" -f null -
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [ -z "$best_ms" ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
    done
    echo "$best_ms"
}

null_ms=$(best null)
bgra_ms=$(best format=bgra)
conv_ms=$(best "$CONV")
awk -v n="$null_ms" -v b="$bgra_ms" -v c="$conv_ms" -v f="$FRAMES" 'BEGIN {
    printf "null pipeline:           %.2f ms a frame\n", n / f
    printf "format=bgra pipeline:    %.2f ms a frame\n", b / f
    printf "bgra + convolution:      %.2f ms a frame\n", c / f
    printf "convolution less null:   %.2f ms a frame\n", (c - n) / f
    printf "convolution less bgra:   %.2f ms a frame\n", (c - b) / f
}'
