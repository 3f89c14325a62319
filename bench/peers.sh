#!/usr/bin/env bash
# The suite beside its peers (bench/peers.py): installs the peers, for the
# benchmark only, when run as root and they are missing (Debian's
# liblemon-dev for the plan's least sum, coinor-libipopt-dev for the least
# coancestry, coreutils' sort for ordena; the programs depend on none of them), makes a release build in BUILD_DIR
# (default build-bench) and prints the table.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-bench}
missing=()
for package in liblemon-dev coinor-libipopt-dev coreutils pkg-config; do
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
cmake --build "$build" -j"${BENCH_JOBS:-4}" --target cubriciones contribuciones ordena recodifica herd_generator
cmake -S . -B "$build" >/dev/null  # finds the peers installed after the first configure
for peer in least_sum_peer least_coancestry_peer; do
  cmake --build "$build" -j"${BENCH_JOBS:-4}" --target "$peer" || echo "peers.sh: $peer not built" >&2
done
python3 bench/peers.py --build "$build" "$@"
