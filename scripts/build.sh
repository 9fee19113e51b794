#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, ccache when present).
# VELTRANO_BUILD_JOBS sets the parallel jobs (every core unless set).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELTRANO_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "${VELTRANO_BUILD_JOBS:-$(nproc)}"
