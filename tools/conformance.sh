#!/usr/bin/env bash
# Runs the frozen conformance cases (../shared/conformance, when it is present
# beside the project) against the programs of a build folder:
#   tools/conformance.sh BUILD_DIR [--runner CMD --crlf-stdout]
# The frozen runner takes the programs from its own case folders (PROGRAM-N)
# and finds each one in the build folder; a program it names that the build
# lacks is a failed case.
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
shift
runner=../shared/conformance/run
if [ ! -f "$runner" ]; then
  echo "conformance: no frozen cases beside the project"
  exit 0
fi
echo "conformance: $(ls ../shared/conformance/cases | sed 's/-[0-9]*$//' | sort -u | tr '\n' ' ')"
python3 "$runner" --bin "$build" "$@"
