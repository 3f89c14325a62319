#!/usr/bin/env bash
# The suite beside its peers (bench/peers.py): installs the peers, for the
# benchmark only, when run as root and they are missing (Debian's
# liblemon-dev for the plan's least sum, coreutils' sort for ordena; the
# programs depend on none of them), makes a release build in BUILD_DIR
# (default build-bench) and prints the table.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-bench}
missing=()
for package in liblemon-dev coreutils; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]} > 0)); then
  if [[ $(id -u) -eq 0 ]]; then
    apt-get install -y "${missing[@]}"
  else
    echo "peers.sh: install ${missing[*]} (apt-get) to run every peer" >&2
  fi
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"${BENCH_JOBS:-4}" --target cubriciones ordena recodifica herd_generator
if dpkg -s liblemon-dev >/dev/null 2>&1; then
  cmake -S . -B "$build" >/dev/null  # finds LEMON when it came after the first configure
  cmake --build "$build" -j"${BENCH_JOBS:-4}" --target least_sum_peer
fi
python3 bench/peers.py --build "$build" "$@"
