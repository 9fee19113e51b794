#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows offscreen).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${VELTRANO_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen
# The printing tests print through a CUPS queue of their own: a private
# scheduler in a temporary folder, ended by its PID when the tests are done.
"$root/scripts/cups-queue.sh" run -- ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
