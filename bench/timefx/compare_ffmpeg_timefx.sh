#!/bin/sh
# The pause and the flash through lxhost beside FFmpeg doing the same job, on `frames` (200)
# 1920 x 1080 frames, in milliseconds a frame (best of RUNS whole-process runs, 3):
#   pause   frames 50 to 150 hold frame 50, then the clip goes on where it stopped:
#           FFmpeg's loop filter repeating frame 50 (index 49) 100 times
#   flash   strictly inside frames 10 to 190, 3 frames shown, then 2 blanked to
#           transparent black: FFmpeg's lutrgb zeroing every sample, enabled on the
#           blanked frames
# beside the copy-through cost of each tool: lxhost's default clip through the channel
# solo's bypass, and FFmpeg's pipeline converting to BGRA. Both tools render their own
# generated frames and write nothing.
# Usage: [RUNS=n] compare_ffmpeg_timefx.sh [frames] [build dir]
set -eu
FRAMES=${1:-200}
# shellcheck source=bench/ffmpeg_common.sh
. "$(dirname "$0")/../ffmpeg_common.sh"
use_lxhost "${2:-$(dirname "$0")/../../build}"

START=50
END=150
FLASH_START=10
FLASH_END=190
ON=3
OFF=2

# Frame f (1-based) is n + 1 in FFmpeg's count: blanked when S < f < E and (f - S - 1)
# mod (P + K) >= P.
BLANKED="gt(n+1,$FLASH_START)*lt(n+1,$FLASH_END)*gte(mod(n-$FLASH_START,$ON+$OFF),$ON)"

copy_ms=$(host_ms Lumivex_LXSoloRGB --length "$FRAMES" --set bypass=true)
pause_ms=$(host_ms Lumivex_LXPause --length "$FRAMES" --set endTime=$END --set startTime=$START)
flash_ms=$(host_ms Lumivex_LXFlash --length "$FRAMES" --set endTime=$FLASH_END --set startTime=$FLASH_START \
    --set playFrames=$ON --set skipFrames=$OFF)
bgra_ms=$(ffmpeg_ms format=bgra)
loop_ms=$(ffmpeg_ms "format=bgra,loop=loop=$((END - START)):size=1:start=$((START - 1))")
lut_ms=$(ffmpeg_ms "format=bgra,lutrgb=r=0:g=0:b=0:a=0:enable='$BLANKED'")
note_times "$copy_ms" "$pause_ms" "$flash_ms" "$bgra_ms" "$loop_ms" "$lut_ms"

printf '%-34s %8s %8s %8s\n' "ms a frame" lxhost ffmpeg ratio
row() {
    if all_timed "$2" "$3"; then
        printf '%-34s %8s %8s %8s\n' "$1" "$(per_frame "$2")" "$(per_frame "$3")" \
            "$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.2f", a / b }')"
    else
        printf '%-34s %8s %8s\n' "$1" "$(per_frame "$2")" "$(per_frame "$3")"
    fi
}
row "copy through (bypass / format)" "$copy_ms" "$bgra_ms"
row "pause (loop)" "$pause_ms" "$loop_ms"
row "flash (lutrgb with enable)" "$flash_ms" "$lut_ms"
finish
