#!/bin/sh
# The host's share of a frame as a whole process sees it: lxhost rendering `frames` (100)
# 1920 x 1080 frames of its colour bars through the copy-through test plug-in, writing
# nothing, beside FFmpeg generating as many frames of testsrc2 and converting them to BGRA
# for its null output. Best of RUNS runs (3) each, in milliseconds a frame; lxhost also
# less its start-up (the same command for one frame). Goal: the host's share at most 1.5 ms.
# Usage: [RUNS=n] compare_ffmpeg_host.sh [frames] [build folder, default build]
set -eu
FRAMES=${1:-100}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$ROOT/bench/ffmpeg_common.sh"
use_lxhost "${2:-$ROOT/build}"
COPY="$BUILD/tests/render/Lumivex_TestCopyThrough.so"
[ -f "$COPY" ] || { echo "$SCRIPT: no copy-through test plug-in in $BUILD (build the tests)" >&2; exit 1; }

host=$(host_ms "$COPY")
one=$(FRAMES=1 host_ms "$COPY")
ffmpeg=$(ffmpeg_ms format=bgra)
all_timed "$host" "$one" "$ffmpeg" || exit 1
awk -v h="$host" -v o="$one" -v f="$ffmpeg" -v n="$FRAMES" 'BEGIN {
    printf "lxhost copy-through:              %6.2f ms a frame (whole process)\n", h / n
    printf "lxhost copy-through, less start:  %6.2f ms a frame\n", (h - o) / (n - 1 > 0 ? n - 1 : 1)
    printf "ffmpeg testsrc2,format=bgra,null: %6.2f ms a frame (whole process)\n", f / n
    printf "ratio lxhost / ffmpeg:            %6.2f\n", h / f
}'
