#!/usr/bin/env bash
# Installs what is missing and builds into build/ (or $BUILD_DIR): everything, or what the
# arguments ask of `cmake --build` (`--target tesselin`). TESSELIN_WERROR=ON in the environment
# makes a warning fail the build (as CI does); unset, a new build folder lets warnings pass and an
# existing one keeps its setting.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  ${TESSELIN_WERROR:+-DTESSELIN_WERROR="$TESSELIN_WERROR"} >/dev/null
cmake --build "$build" "$@"
