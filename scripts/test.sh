#!/usr/bin/env bash
# Builds everything and runs every test under ctest:
#   1. the normal build (build/) and all its tests;
#   2. the same tests built with the address and undefined-behaviour
#      sanitizers (build-sanitize/);
#   3. a short run of each fuzz target over its corpus (build-fuzz/);
#   4. the Windows legs (scripts/test-windows.sh, under Wine): the engine and
#      transformer-calc without Qt (build-windows-core/) on every machine;
#      the windows, the wizard walk and the installer (build-windows/) when Qt
#      for Windows is prepared (scripts/prepare-windows.sh), and it says so
#      when it is not.
# With --quick only the first.
#
# Every leg lists the tests it skipped (scripts/skipped-tests.py). With
# CI=true a skip fails the run, unless it is on that script's short list of
# expected skips, which it prints with their reasons.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
quick=false
[ "${1:-}" = "--quick" ] && quick=true

# What only the tests need: Chromium prints the winding sheet's page, poppler
# reads the PDF back.
"$root/scripts/install-deps.sh" chromium poppler-utils
cd "$root"
jobs=$(nproc)
# Every ctest summary goes here too, for the count at the end.
summaries=$(mktemp)
trap 'rm -f "$summaries"' EXIT
total() {
  local n
  n=$(grep -oE 'tests passed, 0 tests failed out of [0-9]+' "$summaries" | awk '{s += $NF} END {print s + 0}')
  echo "total: $n passed, 0 failed"
}
skipped() { python3 "$root/scripts/skipped-tests.py" "$@"; }
# Every output kept whole in the JUnit report, for the skips inside the test programs.
whole_output=(--test-output-size-passed 4000000)

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs" "${whole_output[@]}" \
  --output-junit "$root/build/Testing/ctest-junit.xml" | tee -a "$summaries"
skipped default "$root/build/Testing/ctest-junit.xml"
if $quick; then total; exit 0; fi

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
# The package checks build a Debian package from the build they run in: that
# is the normal build's business, not the sanitizers'; nor is the check of the
# 80-bit guard, which makes a build of its own.
ctest --preset sanitize -j "$jobs" -E '^packaging_' -LE guard "${whole_output[@]}" \
  --output-junit "$root/build-sanitize/Testing/ctest-junit.xml" | tee -a "$summaries"
skipped sanitize "$root/build-sanitize/Testing/ctest-junit.xml"

fuzz_output=$(mktemp)
trap 'rm -f "$summaries" "$fuzz_output"' EXIT
"$root/tests/fuzz/run-fuzzers.sh" 20 | tee "$fuzz_output" | tee -a "$summaries"
skipped fuzz "$fuzz_output"

# The Windows leg without Qt always runs; the one with Qt needs Qt for
# Windows, built once per machine by scripts/prepare-windows.sh (about half
# an hour): too long to make here.
set +e
"$root/scripts/test-windows.sh" | tee -a "$summaries"
windows=${PIPESTATUS[0]}
set -e
case $windows in
  0) ;;
  77) echo "NOTE: the Windows leg with Qt was not run (see above); every other leg was."
      skipped windows --leg-not-run ;;
  *) echo "The Windows legs failed."; exit "$windows" ;;
esac
total
