#!/usr/bin/env bash
# Checks the .deb's dependencies and files: the one make_deb.sh built into
# PACKAGE, else one built here with CPack.
#   check_deb.sh BUILD [PACKAGE]
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [[ -n "${2:-}" ]]; then
    deb="$(ls "$2"/veltrano4_*.deb)"
else
    bash "$(dirname "$0")/make_deb.sh" "$build" "$work/package" >/dev/null
    deb="$(ls "$work"/package/veltrano4_*.deb)"
fi
# Computed by dpkg-shlibdeps: each library with the version the programs need.
dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed 's/^ *//' >"$work/depends"
for p in libc6 libqt6widgets6 libqt6charts6 libcurl4 libdxflib3; do
    grep -q "^$p (>= " "$work/depends" || { echo "the package does not depend on $p with a version"; exit 1; }
done
grep -qx "qt6-qpa-plugins" "$work/depends" || { echo "the package does not depend on the Qt plugins"; exit 1; }
[[ "$(dpkg-deb --field "$deb" Suggests)" == *xdg-utils* ]] || { echo "xdg-utils is not suggested"; exit 1; }
maintainer="$(dpkg-deb --field "$deb" Maintainer)"
[[ "$maintainer" == *@*.* && "$maintainer" != *@localhost* ]] || { echo "maintainer: $maintainer"; exit 1; }
# An extended description below the summary.
[[ "$(dpkg-deb --field "$deb" Description | wc -l)" -gt 3 ]] || { echo "no extended description"; exit 1; }
dpkg-deb --contents "$deb" >"$work/contents"
for f in ./usr/bin/veltrano4 ./usr/libexec/veltrano4/newvane ./usr/share/veltrano4/Language/English.lng \
         ./usr/share/doc/veltrano4/copyright ./usr/share/doc/veltrano4/changelog.gz \
         ./usr/share/man/man1/veltrano4.1.gz ./usr/share/man/man1/newvane.1.gz \
         ./usr/share/applications/org.veltrano.veltrano4.desktop ./usr/share/veltrano4/help/en/index.html; do
    grep -q " $f\$" "$work/contents" || { echo "not in the package: $f"; exit 1; }
done
# Nothing a user does not need: no placeholder file, no developer README, no
# program on the PATH but the planner.
for f in ./usr/share/veltrano4/.keep ./usr/share/doc/veltrano4/README.md ./usr/bin/newvane; do
    grep -q " $f\$" "$work/contents" && { echo "in the package: $f"; exit 1; }
done
# Built with Debian's hardening: a stack guard and fortified libc calls (the
# sanitizer and Debug builds go without fortifying), bound at start.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/veltrano4 >"$work/veltrano4"
readelf --dyn-syms --wide "$work/veltrano4" >"$work/symbols"
grep -q " __stack_chk_fail" "$work/symbols" || { echo "veltrano4 has no stack protector"; exit 1; }
if ! grep -qE '^(VELTRANO_SANITIZE:BOOL=ON|CMAKE_BUILD_TYPE:STRING=Debug)$' "$build/CMakeCache.txt"; then
    grep -qE " __[a-z0-9_]+_chk(@|$)" "$work/symbols" || { echo "veltrano4 calls no fortified function"; exit 1; }
fi
readelf --dynamic --wide "$work/veltrano4" | grep -qE "BIND_NOW|FLAGS.*\bNOW\b" ||
    { echo "veltrano4 is not bound at start"; exit 1; }
# Stripped, without the compiler's .comment.
readelf --section-headers --wide "$work/veltrano4" | grep -qE " \.comment | \.debug_" &&
    { echo "veltrano4 keeps a .comment or debug section"; exit 1; }
# The desktop entry speaks the six interface languages.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.veltrano.veltrano4.desktop >"$work/desktop"
for l in de fr es it pt_BR; do
    grep -q "^Comment\[$l\]=" "$work/desktop" || { echo "the desktop entry has no Comment[$l]"; exit 1; }
done
echo "built $(basename "$deb"): $(du -h "$deb" | cut -f1)"
