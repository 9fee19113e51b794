#!/usr/bin/env bash
# Builds the .deb with CPack into OUT (emptied first), once for the package
# tests that read it (check_deb.sh and check_lintian.sh given OUT).
#   make_deb.sh BUILD OUT
set -euo pipefail
build="$1" out="$2"
rm -rf "$out"
mkdir -p "$out"
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1) || {
    cat "$out/cpack.log"; exit 1; }
# The staging tree is not needed once the package is made.
rm -rf "$out/_CPack_Packages"
ls "$out"/veltrano4_*.deb
