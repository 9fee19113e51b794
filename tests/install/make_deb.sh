#!/usr/bin/env bash
# Builds the two .deb packages with CPack into OUT (emptied first), as the
# README's package command does, once for the package tests that read them
# (check_deb.sh and check_lintian.sh given OUT).
#   make_deb.sh BUILD OUT
set -euo pipefail
build="$1" out="$2"
rm -rf "$out"
mkdir -p "$out"
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1) || {
    cat "$out/cpack.log"; exit 1; }
# The staging tree is not needed once the package is made.
rm -rf "$out/_CPack_Packages"
shopt -s nullglob
debs=("$out"/*.deb) program=("$out"/veltrano4_*.deb) data=("$out"/veltrano4-data_*_all.deb)
[[ ${#debs[@]} -eq 2 && ${#program[@]} -eq 1 && ${#data[@]} -eq 1 ]] || {
    echo "CPack did not make the two packages veltrano4 and veltrano4-data:"; ls "$out"; exit 1; }
ls "${debs[@]}"
