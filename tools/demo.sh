#!/usr/bin/env bash
# The whole herd-book chain on the sample herd, without a keyboard: builds the
# programs of programs.txt in build/ (Release), copies the sample files of
# examples/ into out/demo/ and runs every program there, as a breeder would,
# with the keys of its program.json (apareamientos: every menu option, animals
# named by tattoo and by ear tag, then 9), answering every "Press Enter to
# Continue.". Each program's screen is kept in out/demo/pantallas/. It ends by
# listing the files written and showing the excerpts the programs' program.json
# ask for (the start of infogen.res, a pedigree chart, the rankings, ...).
#
# BUILD_DIR=folder picks another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=${BUILD_DIR:-build}
mapfile -t programs < <(python3 tools/programs.py names)

echo "== Building ${programs[*]} in $build/ (Release)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${programs[@]}" >/dev/null
python3 tools/demo.py --bin "$build" --out out/demo
