#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/ (clang 14, libFuzzer, address and
# undefined-behaviour sanitizers) and runs each of them over its committed
# corpus for the given number of seconds, two at a time on two cores.
#
#   tests/fuzz/run-fuzzers.sh        # 20 s each, as in CI
#   tests/fuzz/run-fuzzers.sh 600    # 10 min each: the longer search
#
# Exits non-zero when a target finds an input that breaks one of its rules or
# a sanitizer check. That input is kept as build-fuzz/tests/fuzz/<target>-crash-<hash>;
# replay it with build-fuzz/tests/fuzz/<target> <file>.
set -euo pipefail
seconds=${1:-20}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds per target]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/../.." && pwd)

"$root/scripts/install-deps.sh" clang-14 libclang-rt-14-dev

cd "$root"
cmake --preset fuzz -DTRANSFORMER_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
status=0
ctest --preset fuzz -j "$(nproc)" || status=$?
# How far each target got: its final count of runs.
grep -E '^[0-9]+/[0-9]+ Test: |^Done [0-9]+ runs' build-fuzz/Testing/Temporary/LastTest.log || true
exit "$status"
