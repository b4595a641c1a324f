#!/bin/sh
# Installs the Debian packages the project needs, only when something is missing.
set -eu

PACKAGES="build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
libegl-dev libgl-dev libgl1-mesa-dri libegl-mesa0 libglew-dev libglu1-mesa-dev \
libcairo2-dev libpango1.0-dev libfontconfig-dev fontconfig libpng-dev \
fonts-dejavu-core fonts-liberation libcli11-dev nlohmann-json3-dev ffmpeg jq shellcheck clang-format-14"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "setup: installing$missing"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update -qq
    # One word a package.
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
