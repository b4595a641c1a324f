#!/bin/sh
# The 3-D grid and the projector at 1920x1080 beside the GPU family's pass-through: lxhost
# renders FRAMES frames (100) of its default clip (colour bars) through each and through
# the colour matrix at its identity page defaults, writing no files. The grid at its page
# defaults (four white planes), with a clip on every plane, and with soft dotted lines;
# the projector at its page defaults. Whole-process time in milliseconds a frame, best of
# RUNS runs (3), and each as a multiple of the pass-through's.
# Usage: [FRAMES=n] [RUNS=n] bench/geometry/compare_passthrough.sh [BUILD_DIR]   (default: build/)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FRAMES=${FRAMES:-100}
# shellcheck source=bench/ffmpeg_common.sh
. "$ROOT/bench/ffmpeg_common.sh"
use_lxhost "${1:-$ROOT/build}"

passthrough_header
passthrough_row Lumivex_LXGrid2D "3-D grid, page defaults"
passthrough_row Lumivex_LXGrid2D "3-D grid, four clips" --clip Clip1=bars --clip Key1=ramp --clip Clip2=bars \
    --clip Key2=ramp
passthrough_row Lumivex_LXGrid2D "3-D grid, soft dotted lines" --set lineType=2
passthrough_row Lumivex_LXProjector "projector, page defaults"
finish
