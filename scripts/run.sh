#!/bin/sh
# Installs what is missing, builds, and runs the main job: lists the plug-ins that were
# built and renders the default clip through them with lxhost.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/setup.sh"
BUILD=$("$ROOT/scripts/build.sh" | tail -n 1)
export FONTCONFIG_FILE="${FONTCONFIG_FILE:-$ROOT/platform/fonts/fonts.conf}"
if [ -x "$BUILD/bin/lxhost" ]; then
    "$BUILD/bin/lxhost" list
else
    echo "build finished in $BUILD (lxhost is not built yet)"
fi
