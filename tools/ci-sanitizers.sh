#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs the whole test suite (and the frozen conformance
# cases when they are beside the project). Fails on a failing test and on any
# sanitizer report, also one from a program that a test expected to fail.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=${SANITIZE_BUILD_DIR:-build-sanitize}
reports="$PWD/$build/sanitizer-reports"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHERD_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

rm -rf "$reports"
mkdir -p "$reports"
chmod 1777 "$reports"  # the hostile-input tests run some programs as nobody
# Every report also goes to a file, so that none is lost in a test's output.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="log_path=$reports/lsan"

status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" || status=1
tools/conformance.sh "$build" || status=1

if compgen -G "$reports/*" >/dev/null; then
  echo "ci-sanitizers: sanitizer reports:" >&2
  for report in "$reports"/*; do
    echo "== $report" >&2
    cat "$report" >&2
  done
  status=1
fi
if [ "$status" -ne 0 ]; then
  echo "ci-sanitizers: FAILED" >&2
else
  echo "ci-sanitizers: all tests passed with no sanitizer report"
fi
exit "$status"
