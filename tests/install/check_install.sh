#!/usr/bin/env bash
# Installs the build into a temporary prefix the way a package would, checks
# the desktop files, and starts the installed program from that prefix with
# the installed resources (offscreen, an empty home), until it has written its
# start-up log.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >"$work/install.log"
for f in bin/veltrano4 libexec/veltrano4/newvane share/veltrano4/Language/English.lng \
         share/veltrano4/update_signing_key.pub share/veltrano4/snd_capacity.wav \
         share/veltrano4/help/en/index.html share/veltrano4/help/de/index.html \
         share/veltrano4/help/fr/index.html share/veltrano4/screens/help/help_from_main_menu_de.png \
         share/veltrano4/screens/help/help_from_main_menu_fr.png share/veltrano4/sample-data/user.inf \
         share/applications/org.veltrano.veltrano4.desktop share/metainfo/org.veltrano.veltrano4.metainfo.xml \
         share/mime/packages/veltrano4.xml share/icons/hicolor/scalable/apps/veltrano4.svg \
         share/icons/hicolor/48x48/apps/veltrano4.png share/icons/hicolor/512x512/apps/veltrano4.png \
         share/icons/hicolor/22x22/apps/veltrano4.png share/icons/hicolor/symbolic/apps/veltrano4-symbolic.svg; do
    [[ -e "$prefix/$f" ]] || { echo "not installed: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/org.veltrano.veltrano4.desktop"
# The small icons are drawn on their own pixel grid, not the large logo made
# smaller: a handful of colours (the logo's, and the smoothed corners of the
# background), where a scaled-down logo blurs into a hundred.
if command -v identify >/dev/null; then
    for size in 16 22 24 32; do
        colours="$(identify -format %k "$prefix/share/icons/hicolor/${size}x$size/apps/veltrano4.png")"
        [[ $colours -le 16 ]] || { echo "the ${size} px icon has $colours colours: a blurred logo"; exit 1; }
    done
fi
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/org.veltrano.veltrano4.metainfo.xml"
# The AppStream file names the desktop file it describes, and the release the build is.
grep -q "<launchable type=\"desktop-id\">org.veltrano.veltrano4.desktop</launchable>" \
    "$prefix/share/metainfo/org.veltrano.veltrano4.metainfo.xml"
version="$("$prefix/bin/veltrano4" --version | sed -n '1s/^Veltrano4 \([0-9][0-9.]*\).*/\1/p')"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/org.veltrano.veltrano4.metainfo.xml" ||
    { echo "the AppStream release is not the program's version $version"; exit 1; }
# The file types: no glob of another type (".spc" is PKCS#7's), one glob each
# (globs match without regard to case), an icon for each.
! grep -q 'pattern="\*\.spc"' "$prefix/share/mime/packages/veltrano4.xml"
python3 - "$prefix/share/mime/packages/veltrano4.xml" <<'PY'
import sys, xml.etree.ElementTree as ET
ns = {"m": "http://www.freedesktop.org/standards/shared-mime-info"}
for t in ET.parse(sys.argv[1]).getroot().findall("m:mime-type", ns):
    globs = [g.get("pattern") for g in t.findall("m:glob", ns)]
    if len(globs) != 1:
        sys.exit(f"{t.get('type')} has the globs {globs}, not one")
PY
for t in job project; do
    [[ -e "$prefix/share/icons/hicolor/scalable/mimetypes/application-x-veltrano4-$t.svg" ]] ||
        { echo "no icon for the $t file type"; exit 1; }
done
grep -q "^Categories=.*Engineering;" "$prefix/share/applications/org.veltrano.veltrano4.desktop"
# One manual page: the update runner is no command of its own, its part is
# a section of veltrano4(1); the page lists every exit status.
[[ -e "$prefix/share/man/man1/veltrano4.1.gz" ]] || { echo "no manual page veltrano4.1"; exit 1; }
[[ ! -e "$prefix/share/man/man1/newvane.1.gz" ]] || { echo "a manual page newvane.1 without its command"; exit 1; }
zcat "$prefix/share/man/man1/veltrano4.1.gz" >"$work/page"
grep -q '^\.SH UPDATE RUNNER' "$work/page" || { echo "veltrano4(1) has no section on the update runner"; exit 1; }
for status in 0 1 2; do
    sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$work/page" | grep -qx "\.B $status" ||
        { echo "veltrano4(1) does not list the exit status $status"; exit 1; }
done

"$prefix/bin/veltrano4" --version | grep -q "^Veltrano4 [0-9]"
"$prefix/bin/veltrano4" --help | grep -q "Usage: veltrano4"
set +e
"$prefix/bin/veltrano4" --no-such-switch 2>"$work/err"
status=$?
set -e
[[ $status -eq 2 ]] || { echo "an unknown switch ended with $status, not 2"; exit 1; }
grep -q "unknown option" "$work/err"

# A display that does not answer: the program's own line and status 1, not
# Qt's advice to reinstall the application (nor its abort), for either program.
for program in bin/veltrano4 libexec/veltrano4/newvane; do
    set +e
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:99 HOME="$work" XDG_RUNTIME_DIR="$work" \
        "$prefix/$program" >"$work/out" 2>"$work/err"
    status=$?
    set -e
    name="$(basename "$program")"
    [[ $status -eq 1 ]] || { echo "$name on an unreachable display ended with $status, not 1"; cat "$work/err"; exit 1; }
    grep -qi "reinstall" "$work/err" && { echo "$name printed Qt's advice to reinstall:"; cat "$work/err"; exit 1; }
    grep -q "^$name: the display cannot be opened (DISPLAY=:99 does not answer)" "$work/err" ||
        { echo "$name gave no line of its own on an unreachable display:"; cat "$work/err"; exit 1; }
    grep -vq "^$name: " "$work/err" && { echo "$name printed lines not its own:"; cat "$work/err"; exit 1; }
done

# The installed program, run from its prefix: no program-folder variable, the
# bundled sample data found below share/veltrano4.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
unset VELTRANO_PROGRAM_DIR VELTRANO_SAMPLE_DATA VELTRANO_USER_DIR
QT_QPA_PLATFORM=offscreen "$prefix/bin/veltrano4" >"$work/out.log" 2>&1 &
pid=$!
log="$XDG_DATA_HOME/Veltrano4/startup.txt"
for _ in $(seq 1 200); do
    [[ -s "$log" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
[[ -s "$log" ]] || { echo "the installed program wrote no start-up log"; cat "$work/out.log"; exit 1; }
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""
echo "installed into $prefix and started: $(wc -l <"$log") lines of start-up log"
