#!/usr/bin/env bash
# Cross-builds the Windows programs (every program of programs.txt) in
# build-windows/ and runs every end-to-end case (and the frozen conformance
# cases, when they are beside the project) against them under Wine. Standard
# output is compared after turning CR LF into LF; the files left in the folder
# are compared byte for byte.
#
# Installs the cross compiler and Wine when they are missing (Debian, as root).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${WINDOWS_BUILD_DIR:-build-windows}
packages=(g++-mingw-w64-x86-64-posix wine64 libeigen3-dev)  # Eigen: the evaluation's headers

install_missing() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root, or install these Debian packages: ${missing[*]}" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

mapfile -t programs < <(python3 tools/programs.py names)
for program in "${programs[@]}"; do  # every program is checked: one without cases fails here
  if [ -z "$(ls -A "tests/cases/$program" 2>/dev/null)" ]; then
    echo "ci-windows: $program is in programs.txt but tests/cases/$program holds no end-to-end case" >&2
    exit 1
  fi
done

install_missing

echo "== cross-building ${programs[*]} in $build"
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_TOOLCHAIN_FILE.*mingw-w64' "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"  # a native build in that folder: start afresh
fi
cmake -S . -B "$build" --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DHERD_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${programs[@]}" number_format_proof
build=$(cd "$build" && pwd)

program_folder() {  # the folder holding PROGRAM.exe
  local exe
  exe=$(find "$build" -path "$build/wineprefix" -prune -o -type f -name "$1.exe" -print -quit)
  [ -n "$exe" ] && dirname "$exe"
}

source tools/wine-session.sh
start_wine "$build" ci-windows
# The first program run finishes Wine's set-up: do it here, with its output
# kept apart, so that no service started by it holds a test's output open.
first_exe=$(program_folder "${programs[0]}")/${programs[0]}.exe
warm_up=$(mktemp -d)
status=0
(cd "$warm_up" && timeout 120 "$wine" "$first_exe" --version </dev/null >"$build/warm-up.log" 2>&1) || status=$?
rm -rf "$warm_up"
if [ "$status" -ne 0 ]; then
  echo "ci-windows: ${programs[0]}.exe --version ended with status $status, expected 0:" >&2
  tail -n 20 "$build/warm-up.log" >&2
  exit 1
fi

failures=0
echo "== the spelling of reals against the exact expansion (random values and ties) under Wine"
proof_exe=$(find "$build" -path "$build/wineprefix" -prune -o -type f -name number_format_proof.exe -print -quit)
"$wine" "$proof_exe" </dev/null || failures=$((failures + 1))

for program in "${programs[@]}"; do
  echo "== end-to-end cases of $program.exe under Wine"
  folder=$(program_folder "$program") || { echo "ci-windows: no $program.exe in $build" >&2; exit 1; }
  python3 tests/e2e/run_cases.py --bin "$folder" --program "$program" \
    --cases "tests/cases/$program" --runner "$wine" --crlf-stdout || failures=$((failures + 1))
done

echo "== hostile conditions Windows shares (a second session on genea.res, Ctrl-C at a pause) under Wine"
hostile_programs=()
for program in "${programs[@]}"; do
  hostile_programs+=(--program "$program=$(program_folder "$program")/$program.exe")
done
python3 tests/hostile/hostile_inputs.py --runner "$wine" "${hostile_programs[@]}" || failures=$((failures + 1))

echo "== conformance cases under Wine"
# Wine's start of a process fails now and then (status 1, no output, seen once in
# some thousand starts); a fault of the program fails again, so each failed case
# runs once more and only a second failure counts.
conformance_log="$build/conformance-wine.log"
if ! tools/conformance.sh "$build" --runner "$wine" --crlf-stdout | tee "$conformance_log"; then
  failed_cases=$(sed -n 's/^FAIL \([^:]*\):.*/\1/p' "$conformance_log")
  [ -n "$failed_cases" ] || failures=$((failures + 1))
  for case in $failed_cases; do
    echo "== $case once more under Wine"
    tools/conformance.sh "$build" --runner "$wine" --crlf-stdout --case "$case" || failures=$((failures + 1))
  done
fi

if [ "$failures" -ne 0 ]; then
  echo "ci-windows: $failures suite(s) failed under Wine" >&2
  exit 1
fi
echo "ci-windows: every case passed under Wine"
