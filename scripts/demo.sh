#!/bin/sh
# Renders one frame of the default clip (lxhost's colour bars, 1920x1080) through every
# built plug-in with its page defaults: one PNG per plug-in in out/demo/, named after the
# plug-in's deliverable. Builds first unless the build already holds lxhost.
# Usage: scripts/demo.sh [FRAME]   (default frame 1)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
FRAME=${1:-1}
case "$FRAME" in
    '' | *[!0-9]*) echo "demo.sh: the frame must be a number, not \"$FRAME\"" >&2; exit 2 ;;
esac
BUILD="$ROOT/build"
if [ ! -x "$BUILD/bin/lxhost" ]; then
    "$ROOT/scripts/build.sh"
fi
HOST="$BUILD/bin/lxhost"
OUT="$ROOT/out/demo"
mkdir -p "$OUT"

# A header line, then one line per plug-in; its first field is the deliverable name. A list
# that fails, or finds no plug-in, is the end of the demo.
if ! LIST=$("$HOST" list 2>"$OUT/list.log"); then
    echo "demo.sh: lxhost list failed: see $OUT/list.log" >&2
    exit 1
fi
rm -f "$OUT/list.log"
PLUGINS=$(printf '%s\n' "$LIST" | tail -n +2 | cut -f 1)
if [ -z "$PLUGINS" ]; then
    echo "demo.sh: lxhost found no plug-in in $BUILD" >&2
    exit 1
fi

FAILED=0
COUNT=0
for PLUGIN in $PLUGINS; do
    # The pattern takes the frame number; it is renamed to the plug-in's name afterwards.
    rm -f "$OUT/$PLUGIN".*.png
    if "$HOST" render "$BUILD/plugins/$PLUGIN.so" --frames "$FRAME-$FRAME" \
        --output "$OUT/$PLUGIN.%04d.png" 2>"$OUT/$PLUGIN.log"; then
        mv "$OUT/$PLUGIN.$(printf '%04d' "$FRAME").png" "$OUT/$PLUGIN.png"
        rm -f "$OUT/$PLUGIN.log"
        COUNT=$((COUNT + 1))
        echo "  $PLUGIN.png"
    else
        FAILED=$((FAILED + 1))
        echo "  $PLUGIN failed: see $OUT/$PLUGIN.log" >&2
    fi
done
echo "demo: frame $FRAME through $COUNT plug-ins in $OUT/"
[ "$FAILED" -eq 0 ]
