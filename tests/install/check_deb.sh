#!/usr/bin/env bash
# Checks the two .deb packages, their dependencies and files: the ones
# make_deb.sh built into PACKAGE, else ones built here with CPack. veltrano4
# holds this machine's files, veltrano4-data (Architecture: all) the files
# that are the same everywhere, at the same version.
#   check_deb.sh BUILD [PACKAGE]
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
packages="${2:-$work/package}"
[[ -n "${2:-}" ]] || bash "$(dirname "$0")/make_deb.sh" "$build" "$packages" >/dev/null
deb="$(ls "$packages"/veltrano4_*.deb)"
data="$(ls "$packages"/veltrano4-data_*.deb)"
version="$(dpkg-deb --field "$deb" Version)"
[[ "$(dpkg-deb --field "$data" Architecture)" == all ]] || { echo "veltrano4-data is not Architecture: all"; exit 1; }
[[ "$(dpkg-deb --field "$data" Version)" == "$version" ]] || { echo "the two packages differ in version"; exit 1; }
# Computed by dpkg-shlibdeps: each library with the version the programs need.
dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed 's/^ *//' >"$work/depends"
for p in libc6 libqt6widgets6 libqt6charts6 libcurl4 libdxflib3; do
    grep -q "^$p (>= " "$work/depends" || { echo "the package does not depend on $p with a version"; exit 1; }
done
grep -qx "qt6-qpa-plugins" "$work/depends" || { echo "the package does not depend on the Qt plugins"; exit 1; }
grep -qx "veltrano4-data (= $version)" "$work/depends" || { echo "veltrano4 does not depend on veltrano4-data (= $version)"; exit 1; }
[[ "$(dpkg-deb --field "$deb" Recommends)" == *qt6-wayland* ]] || { echo "qt6-wayland is not recommended"; exit 1; }
[[ -z "$(dpkg-deb --field "$data" Depends)" ]] || { echo "veltrano4-data depends on something"; exit 1; }
[[ "$(dpkg-deb --field "$deb" Suggests)" == *xdg-utils* ]] || { echo "xdg-utils is not suggested"; exit 1; }
maintainer="$(dpkg-deb --field "$deb" Maintainer)"
[[ "$maintainer" == *@*.* && "$maintainer" != *@localhost* ]] || { echo "maintainer: $maintainer"; exit 1; }
# An extended description below the summary.
[[ "$(dpkg-deb --field "$deb" Description | wc -l)" -gt 3 ]] || { echo "no extended description"; exit 1; }
dpkg-deb --contents "$deb" >"$work/contents"
dpkg-deb --contents "$data" >"$work/data-contents"
has() { grep -q " $2\$" "$work/$1" || { echo "not in the package ($1): $2"; exit 1; }; }
hasnt() { grep -q " $2\$" "$work/$1" && { echo "in the package ($1): $2"; exit 1; }; return 0; }
for f in ./usr/bin/veltrano4 ./usr/libexec/veltrano4/newvane \
         ./usr/share/doc/veltrano4/copyright ./usr/share/doc/veltrano4/changelog.gz \
         ./usr/share/man/man1/veltrano4.1.gz ./usr/share/applications/org.veltrano.veltrano4.desktop; do
    has contents "$f"
done
for f in ./usr/share/veltrano4/Language/English.lng ./usr/share/veltrano4/help/en/index.html \
         ./usr/share/veltrano4/sample-data/user.inf ./usr/share/veltrano4/update_signing_key.pub \
         ./usr/share/doc/veltrano4-data/copyright ./usr/share/doc/veltrano4-data/changelog.gz; do
    has data-contents "$f"
done
# Nothing a user does not need: no placeholder file, no developer README, no
# program on the PATH but the planner, no manual page without its command.
for f in ./usr/share/veltrano4/.keep ./usr/share/doc/veltrano4/README.md ./usr/bin/newvane \
         ./usr/share/man/man1/newvane.1.gz; do
    hasnt contents "$f"
    hasnt data-contents "$f"
done
# The architecture's package holds the programs and their few desktop files:
# no file of share/veltrano4, and well under lintian's 4 MB of /usr/share.
grep -q " ./usr/share/veltrano4/" "$work/contents" && { echo "veltrano4 holds files of share/veltrano4"; exit 1; }
grep -qE " ./usr/(bin|libexec)/" "$work/data-contents" && { echo "veltrano4-data holds programs"; exit 1; }
share_kb=$(awk '$6 ~ /^\.\/usr\/share\// { s += $3 } END { printf "%d", s / 1024 }' "$work/contents")
[[ $share_kb -lt 1024 ]] || { echo "veltrano4 has ${share_kb} kB in /usr/share"; exit 1; }
# The guide's pictures recompressed without loss: smaller than in the
# source tree altogether, and the same pixels (a few compared).
source="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
mkdir -p "$work/data"
dpkg-deb --extract "$data" "$work/data"
screens="$work/data/usr/share/veltrano4/screens"
installed=0 original=0 compared=0
while IFS= read -r p; do
    p="${p#"$screens"/}"
    installed=$((installed + $(stat -c %s "$screens/$p")))
    original=$((original + $(stat -c %s "$source/docs/screens/$p")))
    if [[ $compared -lt 5 ]] && command -v compare >/dev/null; then
        differ="$(compare -metric AE "$screens/$p" "$source/docs/screens/$p" null: 2>&1 || true)"
        [[ "$differ" == 0 ]] || { echo "the installed $p has other pixels ($differ)"; exit 1; }
        compared=$((compared + 1))
    fi
done < <(find "$screens" -name '*.png')
[[ $installed -gt 0 ]] || { echo "no picture of the guide in veltrano4-data"; exit 1; }
if command -v optipng >/dev/null; then
    [[ $installed -lt $original ]] || { echo "the guide's pictures were not recompressed ($installed of $original bytes)"; exit 1; }
fi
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
echo "built $(basename "$deb"): $(du -h "$deb" | cut -f1), $(basename "$data"): $(du -h "$data" | cut -f1);" \
     "the guide's pictures $((installed / 1024)) kB of $((original / 1024)) kB"
