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

K="0 -2 0 -2 13 -2 0 -2 0"
CONV="format=bgra,convolution=0m='$K':1m='$K':2m='$K':3m='$K':0rdiv=1/5:1rdiv=1/5:2rdiv=1/5:3rdiv=1/5"
MIX="format=bgra,colorchannelmixer=rr=1:rg=0:rb=0:gr=1:gg=0:gb=0:br=1:bg=0:bb=0"
LUT="format=bgra,lutrgb=r=val*0.875:g=val*0.9:a=255"
# 20 x 20 tiles of 96 x 54: alpha 255 on even tiles; red and green tinted there.
GEQ="format=bgra,geq=r='if(mod(trunc(X/96)+trunc(Y/54),2),r(X,Y),trunc(r(X,Y)*(1-trunc(Y/54)/20*0.25)))':g='if(mod(trunc(X/96)+trunc(Y/54),2),g(X,Y),trunc(g(X,Y)*(1-trunc(X/96)/20/6)))':b='b(X,Y)':a='if(mod(trunc(X/96)+trunc(Y/54),2),0,255)'"

null_ms=$(ffmpeg_ms null)
bgra_ms=$(ffmpeg_ms format=bgra)
conv_ms=$(ffmpeg_ms "$CONV")
mix_ms=$(ffmpeg_ms "$MIX")
lut_ms=$(ffmpeg_ms "$LUT")
geq_ms=$(ffmpeg_ms "$GEQ")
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
