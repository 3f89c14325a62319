#!/usr/bin/env bash
# Checks the staff's zip as staff would use it: builds it (tools/build-zip.sh),
# unzips it into a fresh folder, checks what it holds (packaging/check_zip.py)
# and opens its guides in headless chromium (packaging/guides_in_browser.py);
# then, under Wine, runs libro.exe from the unzipped programs in a copy of the
# sample herd through the whole chain with typed keys and compares every file
# with the Linux programs' files on the same input and keys, byte for byte; a
# second mating session must leave the first session's genea.res in
# historico/; then a missing program, a program ending with 16, a faulty
# pedigree and the end of the keys at the menu (tests/libro/libro_walk.py).
#
# Installs the cross compiler, cmark-gfm, chromium and Wine when missing (Debian,
# as root). WINDOWS_BUILD_DIR and BUILD_DIR pick the Windows and Linux build folders.
set -euo pipefail
cd "$(dirname "$0")/.."

windows_build=${WINDOWS_BUILD_DIR:-build-windows}
native_build=${BUILD_DIR:-build}

WINDOWS_BUILD_DIR=$windows_build tools/build-zip.sh
windows_build=$(cd "$windows_build" && pwd)
zip=$(ls "$windows_build"/libro-genealogico-*-win64.zip)

if ! dpkg -s wine64 >/dev/null 2>&1; then
  echo "Installing: wine64"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends wine64 >/dev/null
fi

# The Linux programs give the files to compare with.
programs=()
while read -r name; do
  [[ $name =~ ^[a-z_]+$ ]] && [ "$name" != libro ] && programs+=("$name")
done <programs.txt
echo "== Linux programs in $native_build: ${programs[*]}"
cmake -S . -B "$native_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$native_build" -j"${BUILD_JOBS:-$(nproc)}" --target "${programs[@]}" >/dev/null
references=()
for name in "${programs[@]}"; do
  references+=(--reference "$name=$(cd "$native_build" && pwd)/$name/$name")
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
staff="$work/Escritorio del personal"
echo "== unzipping $(basename "$zip") ($(stat -c %s "$zip") bytes) into a fresh folder"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$staff"
python3 packaging/check_zip.py --unzipped "$staff" --source .
echo "== the guides in headless chromium"
CI=true python3 packaging/guides_in_browser.py --pages "$staff/LibroGenealogico/guias" --docs docs

source tools/wine-session.sh
start_wine "$windows_build" ci-zip
trap '"$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

programas="$staff/LibroGenealogico/programas"
shown=$(cd "$work" && "$wine" "$programas/libro.exe" --version | tr -d '\r' | iconv -f cp1252 -t utf-8)
expected="libro, versión $(sed -n 's/^project(herdbook VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
if [ "$shown" != "$expected" ]; then
  echo "ci-zip: libro.exe --version shows '$shown', expected '$expected'" >&2
  exit 1
fi

echo "== libro.exe under Wine through the whole chain, typed keys"
python3 tests/libro/libro_walk.py --libro-folder "$programas" --runner "$wine" "${references[@]}" \
  --sample "$staff/LibroGenealogico/ejemplos" --checks all
echo "ci-zip: the zip works as staff use it ($(basename "$zip"), $(stat -c %s "$zip") bytes)"
