#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ and runs each
# for a bounded time (FUZZ_SECONDS, default 20), several at once (FUZZ_JOBS,
# default the number of processors). Seeds: fuzz/corpus/TARGET and the current
# end-to-end case inputs. Fails when a target finds a crash, a sanitizer
# report, a failed check, a hang (an input taking over 10 s) or a leak; the
# input that did it is kept in build-fuzz/artifacts/.
#
#   FUZZ_SECONDS=600 tools/ci-fuzz.sh                 # longer runs
#   build-fuzz/fuzz/ordena_run_fuzzer ARTIFACT        # replay one input
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
jobs=${FUZZ_JOBS:-$(nproc)}
build=${FUZZ_BUILD_DIR:-build-fuzz}

if ! command -v clang++ >/dev/null || ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer,address -o /dev/null - 2>/dev/null; then
  tools/install-deps.sh clang libclang-rt-14-dev
fi
tools/install-deps.sh

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHERD_FUZZ=ON \
  -DHERD_BUILD_TESTS=OFF >/dev/null
mkdir -p "$build"
if ! cmake --build "$build" -j"$(nproc)" >"$build/build.log" 2>&1; then
  cat "$build/build.log" >&2
  echo "ci-fuzz: the fuzz build failed" >&2
  exit 1
fi

seeds="$build/seeds"
rm -rf "$seeds"
python3 fuzz/make_corpus.py --out "$seeds" tests/cases >/dev/null
mkdir -p "$build/artifacts" "$build/corpus" "$build/logs"

run_target() {
  local target=$1
  local corpora=("$build/corpus/$target")
  mkdir -p "${corpora[0]}"
  for seed_folder in "fuzz/corpus/$target" "$seeds/$target"; do
    if [ -d "$seed_folder" ]; then corpora+=("$seed_folder"); fi
  done
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
      "${corpora[@]}" >"$build/logs/$target.log" 2>&1; then
    echo "ci-fuzz: $target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/logs/$target.log" | cut -d' ' -f2) inputs, no fault"
  else
    echo "ci-fuzz: $target FAILED, see $build/logs/$target.log" >&2
    grep -m1 -A30 -E 'ERROR|runtime error|check failed' "$build/logs/$target.log" >&2 || true
    return 1
  fi
}

targets=$(ls "$build/fuzz" | grep '_fuzzer$')
failed=0
running=0
pids=()
for target in $targets; do
  run_target "$target" &
  pids+=($!)
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
  echo "ci-fuzz: FAILED; the inputs are in $build/artifacts/" >&2
  exit 1
fi
echo "ci-fuzz: every target ran ${seconds} s without a fault"
