#!/usr/bin/env bash
# Installs what is missing, builds, registers the program and its "*.kvf" project files with the
# desktop of the current user, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
# The program alone: the tests and benchmarks are built by the test command.
"$root/scripts/build.sh" --target tesselin
prefix="$HOME/.local"
cmake --install "$build" --prefix "$prefix" >/dev/null
command -v update-mime-database >/dev/null && update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || true
command -v update-desktop-database >/dev/null && update-desktop-database "$prefix/share/applications" >/dev/null 2>&1 || true
exec "$build/tesselin" "$@"
