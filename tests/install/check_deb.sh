#!/usr/bin/env bash
# Builds the .deb with CPack and checks its dependencies and files.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log") || {
    cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/veltrano4_*.deb)"
dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed 's/ //g' >"$work/depends"
for p in libqt6widgets6 libqt6charts6 libcurl4 libdxflib3; do
    grep -qx "$p" "$work/depends" || { echo "the package does not depend on $p"; exit 1; }
done
dpkg-deb --contents "$deb" >"$work/contents"
for f in ./usr/bin/veltrano4 ./usr/bin/newvane ./usr/share/veltrano4/Language/English.lng \
         ./usr/share/applications/veltrano4.desktop ./usr/share/veltrano4/help/en/index.html; do
    grep -q " $f\$" "$work/contents" || { echo "not in the package: $f"; exit 1; }
done
echo "built $(basename "$deb"): $(du -h "$deb" | cut -f1)"
