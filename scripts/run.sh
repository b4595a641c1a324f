#!/bin/sh
# Installs what is missing, builds lxhost and the plug-ins (no tests, no benchmarks), and runs
# the main job: renders the default clip (lxhost's colour bars, 1920x1080, 100 frames) through
# the Scanlines plug-in into PNG files under out/scanlines/ and says where they are.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
START=$(date +%s)
# Said however the run ends, so that a first run on a new machine can be timed.
say_elapsed() {
    elapsed=$(($(date +%s) - START))
    printf 'run.sh: %dm%02ds\n' $((elapsed / 60)) $((elapsed % 60))
}
trap say_elapsed EXIT
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" --run-only
BUILD="$ROOT/build"
HOST="$BUILD/bin/lxhost"
PLUGIN="$BUILD/plugins/Lumivex_LXgpuScanlines.so"
if [ ! -x "$HOST" ] || [ ! -f "$PLUGIN" ]; then
    echo "run.sh: the build in $BUILD holds no lxhost or no Scanlines plug-in" >&2
    exit 1
fi
OUT="$ROOT/out/scanlines"
mkdir -p "$OUT"
# Frames of an earlier run would otherwise sit beside the new ones.
rm -f "$OUT"/scanlines_*.png
"$HOST" render "$PLUGIN" --output "$OUT/scanlines_%04d.png"
COUNT=$(find "$OUT" -maxdepth 1 -name 'scanlines_*.png' | wc -l)
echo "Scanlines: $COUNT frames written to $OUT/ (scanlines_0001.png ...)"
