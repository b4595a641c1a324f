# shellcheck shell=sh
# Shell functions of the scripts that time lxhost and FFmpeg on the same machine. A script
# sets FRAMES (and ROOT, the source tree, where it times lxhost) and sources this file,
# which checks the counts and that FFmpeg is there; use_lxhost then picks the build.
#   FRAMES  frames a command renders
#   RUNS    runs of every command; the fastest counts (3 unless set)
# Every command works on frames of SIZE, 1920x1080. Messages start with the name of the
# script that sourced this file.
SCRIPT=$(basename "$0")
RUNS=${RUNS:-3}
SIZE=1920x1080

for count in "${FRAMES:-}" "$RUNS"; do
    case "$count" in
        "" | *[!0-9]*) echo "$SCRIPT: FRAMES and RUNS must be whole numbers" >&2; exit 1 ;;
    esac
    [ "$count" -ge 1 ] || { echo "$SCRIPT: FRAMES and RUNS must be at least 1" >&2; exit 1; }
done
command -v ffmpeg >/dev/null || { echo "$SCRIPT: ffmpeg is not installed (scripts/setup.sh installs it)" >&2; exit 1; }

# use_lxhost BUILD_DIR: times the lxhost of that build (HOST), with its plug-in folder
# (PLUGINS).
use_lxhost() {
    BUILD=$1
    HOST="$BUILD/bin/lxhost"
    # shellcheck disable=SC2034 # the plug-in folder of the scripts that source this file
    PLUGINS="$BUILD/plugins"
    [ -x "$HOST" ] || { echo "$SCRIPT: no lxhost in $BUILD/bin (build first)" >&2; exit 1; }
}

# Best of RUNS runs of a command, in whole milliseconds; the command's output is dropped.
# A failed run prints "failed" in place of a time and says which command failed.
best_ms() {
    best=
    run=0
    while [ "$run" -lt "$RUNS" ]; do
        run=$((run + 1))
        start=$(date +%s%N)
        if ! "$@" >/dev/null 2>&1; then
            echo "$SCRIPT: failed: $*" >&2
            echo failed
            return
        fi
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}

# host_ms PLUGIN [lxhost options]: lxhost rendering FRAMES frames of its default clip
# (colour bars) through the plug-in, writing no files.
host_ms() {
    plugin=$1
    shift
    best_ms "$HOST" render "$plugin" --size "$SIZE" --frames "1-$FRAMES" "$@"
}

# ffmpeg_ms FILTER: FFmpeg running the filter over FRAMES generated frames.
ffmpeg_ms() {
    best_ms ffmpeg -v error -f lavfi -i "testsrc2=size=$SIZE:rate=25" -frames:v "$FRAMES" -vf "$1" -f null -
}

# A time for FRAMES frames as milliseconds a frame.
per_frame() {
    case "$1" in
        failed) echo failed ;;
        *) awk -v ms="$1" -v n="$FRAMES" 'BEGIN { printf "%.1f", ms / n }' ;;
    esac
}

# The first time over the second, to two decimals ("-" when either is not a time).
ratio() {
    case "$1$2" in
        *failed* | "" ) echo - ;;
        *) awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }' ;;
    esac
}

# True when every time given is a time, not "failed".
all_timed() {
    for t in "$@"; do
        [ "$t" != failed ] || return 1
    done
}

# note_times TIME...: remembers a failed run, so that finish ends the script with status 1
# once every row is printed.
FAILED=0
note_times() {
    all_timed "$@" || FAILED=1
}
finish() {
    if [ "$FAILED" -ne 0 ]; then
        echo "$SCRIPT: a run failed (see above)" >&2
        exit 1
    fi
}

# The header of a table of compare_row lines.
compare_header() {
    echo "$FRAMES frames of $SIZE, best of $RUNS runs"
    printf "%-40s %10s   %-34s %10s %7s\n" "lxhost plug-in" "ms/frame" "FFmpeg filter" "ms/frame" "ratio"
}

# compare_row PLUGIN LABEL FFMPEG_LABEL FFMPEG_FILTER [lxhost options]: one line of a
# table, the plug-in (from the build's plug-in folder) through lxhost beside FFmpeg's
# filter and the ratio lxhost / FFmpeg; the FFmpeg columns stay empty without a filter.
compare_row() {
    plugin=$1
    label=$2
    ff_label=$3
    filter=$4
    shift 4
    if [ ! -f "$PLUGINS/$plugin.so" ]; then
        printf "%-40s %10s\n" "$label" "not built"
        return
    fi
    lx=$(host_ms "$PLUGINS/$plugin.so" "$@")
    note_times "$lx"
    if [ -n "$filter" ]; then
        ff=$(ffmpeg_ms "$filter")
        note_times "$ff"
        printf "%-40s %10s   %-34s %10s %7s\n" "$label" "$(per_frame "$lx")" "$ff_label" "$(per_frame "$ff")" "$(ratio "$lx" "$ff")"
    else
        printf "%-40s %10s   %-34s %10s\n" "$label" "$(per_frame "$lx")" "-" "-"
    fi
}

# The header of a table of startup_row lines.
startup_header() {
    printf "%-22s %8s %12s   (ms a frame)\n" "" whole "less start"
}

# startup_row NAME COMMAND...: the whole time of one command and its time less start-up (the same command for one
# frame), a frame each, the command being host_ms or ffmpeg_ms with their arguments.
startup_row() {
    name=$1
    shift
    whole=$("$@")
    one=$(FRAMES=1 "$@")
    note_times "$whole" "$one"
    if all_timed "$whole" "$one"; then
        awk -v name="$name" -v w="$whole" -v o="$one" -v n="$FRAMES" 'BEGIN {
            printf "%-22s %8.2f %12.2f\n", name, w / n, (w - o) / (n - 1 > 0 ? n - 1 : 1) }'
    else
        printf "%-22s %8s %12s\n" "$name" failed failed
    fi
}

# Tables beside the GPU family's pass-through: the colour matrix at its identity page
# defaults, the cost of taking a frame through OpenGL and back. passthrough_header times
# it (THROUGH) and prints it as the first row; passthrough_row PLUGIN LABEL [lxhost options]
# prints a plug-in's time and its multiple of the pass-through's.
passthrough_header() {
    [ -f "$PLUGINS/Lumivex_LXgpuMatrixRGB.so" ] || { echo "$SCRIPT: Lumivex_LXgpuMatrixRGB is not built" >&2; exit 1; }
    THROUGH=$(host_ms "$PLUGINS/Lumivex_LXgpuMatrixRGB.so")
    note_times "$THROUGH"
    echo "$FRAMES frames of $SIZE, best of $RUNS runs"
    printf "%-40s %10s %8s\n" "lxhost render" "ms/frame" "ratio"
    printf "%-40s %10s %8s\n" "colour matrix, identity (pass-through)" "$(per_frame "$THROUGH")" "1.00"
}
passthrough_row() {
    plugin=$1
    label=$2
    shift 2
    [ -f "$PLUGINS/$plugin.so" ] || { echo "$SCRIPT: $plugin is not built" >&2; exit 1; }
    lx=$(host_ms "$PLUGINS/$plugin.so" "$@")
    note_times "$lx"
    printf "%-40s %10s %8s\n" "$label" "$(per_frame "$lx")" "$(ratio "$lx" "$THROUGH")"
}
