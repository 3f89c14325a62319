#!/usr/bin/env bash
# Builds the zip the staff receive, offline, from Debian packages only:
#   build-windows/libro-genealogico-VERSION-win64.zip
# (every program cross-built with mingw-w64, static and stripped, with its
# version resource; the guides as HTML pages; the sample herd; LEEME.txt).
# Installs the cross compiler and cmark-gfm when they are missing
# (Debian, as root). WINDOWS_BUILD_DIR picks another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${WINDOWS_BUILD_DIR:-build-windows}
tools/install-deps.sh g++-mingw-w64-x86-64-posix cmark-gfm

if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_TOOLCHAIN_FILE.*mingw-w64' "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"  # a native build in that folder: start afresh
fi
cmake -S . -B "$build" --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DHERD_BUILD_TESTS=OFF -DHERD_WINDOWS_ZIP=ON >/dev/null
cmake --build "$build" -j"${BUILD_JOBS:-$(nproc)}"
rm -f "$build"/libro-genealogico-*-win64.zip
(cd "$build" && cpack -G ZIP >/dev/null)
zip=$(ls "$build"/libro-genealogico-*-win64.zip)
echo "build-zip: $zip ($(stat -c %s "$zip") bytes)"
