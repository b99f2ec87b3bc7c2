#!/usr/bin/env bash
# Builds the wizard and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target transformer-wizard
exec "$root/build/ui/transformer-wizard" "$@"
