#!/usr/bin/env bash
# Configures build/ (extra arguments go to cmake, e.g. -DTRANSFORMER_BUILD_BENCH=ON)
# and builds everything in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
cmake --preset default "$@" >/dev/null
cmake --build --preset default -j "$(nproc)"
