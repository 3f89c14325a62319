#!/usr/bin/env bash
# Cross-builds the Windows programs in build-windows/ and runs every end-to-end
# case (and the frozen conformance cases, when they are beside the project)
# against them under Wine. Standard output is compared after turning CR LF into
# LF; the files left in the folder are compared byte for byte.
#
# Installs the cross compiler and Wine when they are missing (Debian, as root).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${WINDOWS_BUILD_DIR:-build-windows}
packages=(g++-mingw-w64-x86-64-posix wine64)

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

# The programs: the four deliverables and any other one that has end-to-end cases.
programs=(ordena recodifica apareamientos prolificidad)
for folder in tests/cases/*/; do
  [ -d "$folder" ] || continue
  name=$(basename "$folder")
  [[ " ${programs[*]} " == *" $name "* ]] || programs+=("$name")
done

install_missing

# Wine's runner is not put on the PATH: the package lists where it is.
wine=
for file in $(dpkg -L wine64); do
  if [[ $file == */wine64 ]] && [ -f "$file" ] && [ -x "$file" ]; then wine=$file; break; fi
done
if [ -z "$wine" ]; then
  echo "ci-windows: the wine64 package has no runner" >&2
  exit 1
fi
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(dirname "$wine")/wineserver64

echo "== cross-building ${programs[*]} in $build"
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_TOOLCHAIN_FILE.*mingw-w64' "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"  # a native build in that folder: start afresh
fi
cmake -S . -B "$build" --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DHERD_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${programs[@]}"
build=$(cd "$build" && pwd)

program_folder() {  # the folder holding PROGRAM.exe
  local exe
  exe=$(find "$build" -path "$build/wineprefix" -prune -o -type f -name "$1.exe" -print -quit)
  [ -n "$exe" ] && dirname "$exe"
}

# A private, quiet Wine: its own prefix in the build folder, no messages, no
# window, no offer to install Mono or Gecko, no menu entries. One persistent
# server for the whole run, so that each program starts quickly; it is
# stopped on the way out.
export WINEPREFIX
WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"
"$wineserver" -k >/dev/null 2>&1 || true  # one left over from an interrupted run
trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT
"$wineserver" -p

echo "== starting Wine (prefix $WINEPREFIX)"
if ! timeout 300 "$wine" wineboot --init </dev/null >"$build/wineboot.log" 2>&1; then
  echo "ci-windows: Wine did not start within 5 minutes; the end of $build/wineboot.log:" >&2
  tail -n 20 "$build/wineboot.log" >&2
  exit 1
fi
# The first program run finishes Wine's set-up: do it here, with its output
# kept apart, so that no service started by it holds a test's output open.
ordena_exe=$(program_folder ordena)/ordena.exe
warm_up=$(mktemp -d)
status=0
(cd "$warm_up" && timeout 120 "$wine" "$ordena_exe" </dev/null >"$build/warm-up.log" 2>&1) || status=$?
rm -rf "$warm_up"
if [ "$status" -ne 16 ]; then  # no genea.txt in an empty folder: a fatal error
  echo "ci-windows: ordena.exe in an empty folder ended with status $status, expected 16:" >&2
  tail -n 20 "$build/warm-up.log" >&2
  exit 1
fi

failures=0
for program in "${programs[@]}"; do
  cases=tests/cases/$program
  [ -d "$cases" ] && [ -n "$(ls -A "$cases")" ] || continue
  echo "== end-to-end cases of $program.exe under Wine"
  python3 tests/e2e/run_cases.py --bin "$(program_folder "$program")" --program "$program" \
    --cases "$cases" --runner "$wine" --crlf-stdout || failures=$((failures + 1))
done

echo "== conformance cases under Wine"
tools/conformance.sh "$build" --runner "$wine" --crlf-stdout || failures=$((failures + 1))

if [ "$failures" -ne 0 ]; then
  echo "ci-windows: $failures suite(s) failed under Wine" >&2
  exit 1
fi
echo "ci-windows: every case passed under Wine"
