#!/usr/bin/env bash
# Runs the frozen conformance cases (../shared/conformance/cases, when they are
# present beside the project) against the programs of a build folder:
#   tools/conformance.sh BUILD_DIR [--runner CMD --crlf-stdout]
# The end-to-end harness runs them: it takes case folders without input files.
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
shift
cases=../shared/conformance/cases
if [ ! -d "$cases" ]; then
  echo "conformance: no frozen cases beside the project"
  exit 0
fi
status=0
for program in ordena recodifica apareamientos prolificidad; do
  echo "conformance: $program"
  python3 tests/e2e/run_cases.py --bin "$build" --program "$program" --cases "$cases" "$@" || status=1
done
exit $status
