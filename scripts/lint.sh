#!/bin/sh
# Checks the project's shell scripts with shellcheck (installed by scripts/setup.sh);
# sourced files are followed from the source tree's root.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
command -v shellcheck >/dev/null || { echo "lint.sh: shellcheck is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
# One word a file: no script name holds a blank.
# shellcheck disable=SC2046
shellcheck -x $(git ls-files '*.sh' .ci/run)
