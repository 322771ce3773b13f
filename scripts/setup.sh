#!/usr/bin/env bash
# Installs the Debian 12 packages the project builds and tests with; safe to run again.
# usage: setup.sh [--tests | --clang]
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  zlib1g-dev libzip-dev libxlsxwriter-dev libminizip-dev
  libgtest-dev libbenchmark-dev libgeographiclib-dev libeigen3-dev libgmp-dev libssl-dev python3-ezdxf python3-openpyxl
  fonts-noto-cjk fonts-wqy-microhei locales qt6-translations-l10n
)
# With --clang also what the sanitized build and its fuzz targets build with: clang with
# libFuzzer, llvm-symbolizer for readable reports, python3 for the GBK copies of the sources.
if [ "${1:-}" = "--clang" ]; then
  packages+=(clang libclang-rt-14-dev llvm python3)
fi
# With --tests (the test command) or --clang (whose build runs every test) also what only the
# tests use: LibreOffice's converter of the older Excel form, python3-xlwt, which writes one,
# python3-xlrd, which reads one back, LibreOffice Writer, which sets the Word exports as a reader
# does, and poppler-utils, whose pdftotext reads printed pages back.
case "${1:-}" in
  --tests | --clang)
    packages+=(libreoffice-calc-nogui libreoffice-writer-nogui python3-xlwt python3-xlrd poppler-utils) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
