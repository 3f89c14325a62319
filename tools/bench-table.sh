#!/usr/bin/env bash
# Builds the suite in release mode (build-bench/) with the bare tabular loop
# beside it, and prints the benchmark table: every program of programs.txt at
# 1000 to 5000 animals (herds from tools/herd_generator), wall time and peak
# memory, apareamientos' start to menu next to the bare loop over a full N x N
# float matrix, and option 6 rows per second; at 5000 animals the start with
# and without huge pages, on every processor and on two, and with a large
# earlier genea.res; then ordena and prolificidad past the record limit, up to
# 1,000,000 animals and farrowings (bench/long_lists).
#
#   tools/bench-table.sh                 # median of 5 runs per cell
#   BENCH_REPEATS=11 tools/bench-table.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh eatmydata  # eatmydata: the cost of the flushes to the disk
build=${BENCH_BUILD_DIR:-build-bench}
mapfile -t programs < <(python3 tools/programs.py names)
mkdir -p "$build"
{
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHERD_BUILD_TESTS=OFF
  cmake --build "$build" -j"$(nproc)" --target "${programs[@]}" herd_generator same_bits without_huge_pages
  cmake -S bench/table -B "$build/table" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$build/table"
} >"$build/build.log" 2>&1 || { cat "$build/build.log" >&2; echo "bench-table: the build failed" >&2; exit 1; }
python3 bench/table/bench_table.py --build "$build" --bare "$build/table/bare_tabular_loop" "$@"
python3 bench/long_lists/bench_long_lists.py --build "$build"
