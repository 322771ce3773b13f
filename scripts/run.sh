#!/usr/bin/env bash
# Installs what is missing, builds, registers the program and its "*.kvf" project files with the
# desktop of the current user, and starts the program: on the files named, or else on the user's
# copy of the sample project, made from samples/ the first time (the committed file is never
# written; later runs open the copy as the user left it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
# The program alone: the tests and benchmarks are built by the test command.
"$root/scripts/build.sh" --target tesselin
prefix="$HOME/.local"
cmake --install "$build" --prefix "$prefix" >/dev/null
command -v update-mime-database >/dev/null && update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || true
command -v update-desktop-database >/dev/null && update-desktop-database "$prefix/share/applications" >/dev/null 2>&1 || true
if [ $# -eq 0 ]; then
  data="${XDG_DATA_HOME:-$HOME/.local/share}/Orvane/Tesselin"
  sample="$data/示例公路.kvf"
  if [ ! -e "$sample" ]; then
    mkdir -p "$data"
    cp "$root/samples/sample-highway.kvf" "$sample"
  fi
  set -- "$sample"
fi
exec "$build/tesselin" "$@"
