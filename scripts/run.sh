#!/usr/bin/env bash
# Installs what is missing, builds, and starts veltrano4 on the sample crane data.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${VELTRANO_BUILD_DIR:-$root/build}"
export VELTRANO_SAMPLE_DATA="${VELTRANO_SAMPLE_DATA:-$build/sample-data}"
exec "$build/bin/veltrano4" "$@"
