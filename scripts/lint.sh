#!/bin/sh
# Checks the project's shell scripts with shellcheck and the C++ sources' layout with
# clang-format (both installed by scripts/setup.sh); sourced files are followed from the
# source tree's root. The formatter's version is pinned: another version lays some
# constructs out differently, and the check must not depend on which one a machine has.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
command -v shellcheck >/dev/null || { echo "lint.sh: shellcheck is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
FORMAT=clang-format-14
command -v "$FORMAT" >/dev/null || { echo "lint.sh: $FORMAT is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
# One word a file: no script or source name holds a blank.
# shellcheck disable=SC2046
shellcheck -x $(git ls-files '*.sh' .ci/run)
# --dry-run --Werror names each line that differs from .clang-format and fails.
if ! git ls-files -z '*.cpp' '*.cc' '*.h' | xargs -0 "$FORMAT" --dry-run --Werror; then
    echo "lint.sh: the files above differ from .clang-format; to lay them out:" >&2
    echo "  git ls-files -z '*.cpp' '*.cc' '*.h' | xargs -0 $FORMAT -i" >&2
    exit 1
fi
