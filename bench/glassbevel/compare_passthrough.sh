#!/bin/sh
# The glass bevel at 1920x1080 beside the GPU family's pass-through: lxhost renders FRAMES
# frames (100) of its default clip (colour bars) through the glass bevel (page defaults,
# and with its highlight on) and through the colour matrix at its identity page defaults,
# writing no files. Whole-process time in milliseconds a frame, best of RUNS runs (3), and
# the glass bevel's time as a multiple of the pass-through's.
# Usage: [FRAMES=n] [RUNS=n] bench/glassbevel/compare_passthrough.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
use_lxhost "${1:-$ROOT/build}"

passthrough_header
passthrough_row Lumivex_LXGlassBevel "glass bevel, page defaults"
passthrough_row Lumivex_LXGlassBevel "glass bevel, with highlight" --set secondary=true
finish
