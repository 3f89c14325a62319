#!/usr/bin/env bash
# Builds everything in build/ and runs every test: unit tests, end-to-end cases
# and, when the frozen conformance cases are present beside the project, those too.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
tools/conformance.sh "$build"
