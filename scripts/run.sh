#!/usr/bin/env bash
# Builds the program and starts the wizard.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
exec "$build/ui/transformer-wizard" "$@"
