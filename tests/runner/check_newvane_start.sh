#!/usr/bin/env bash
# newvane started without a display: --help and --version print and end
# with status 0; any other start ends with a message and a status that is
# not 0, never with an abort (134).
set -uo pipefail
newvane="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_RUNTIME_DIR="$work" "$@"; }
fail() { echo "$1"; exit 1; }

run "$newvane" --help >"$work/out" 2>"$work/err"; s=$?
[[ $s -eq 0 ]] || fail "--help ended with $s"
grep -q "^Usage: newvane" "$work/out" || fail "--help printed no usage"
grep -qi "error occurred" "$work/out" "$work/err" && fail "--help ran an update"

run "$newvane" --version >"$work/out" 2>"$work/err"; s=$?
[[ $s -eq 0 ]] || fail "--version ended with $s"
grep -q "^newvane (Veltrano4) [0-9]" "$work/out" || fail "--version printed no version"

run "$newvane" >"$work/out" 2>"$work/err"; s=$?
[[ $s -ne 0 && $s -lt 128 ]] || fail "a start without a display ended with $s"
grep -q "no display" "$work/err" || fail "a start without a display gave no message"

# A display named but not there: Qt cannot start its platform.
run env DISPLAY=:97 "$newvane" >"$work/out" 2>"$work/err"; s=$?
[[ $s -ne 0 && $s -lt 128 ]] || { cat "$work/err"; fail "an unreachable display ended with $s"; }
grep -q "nothing was installed" "$work/err" || fail "an unreachable display gave no message"
grep -qi "reinstall" "$work/err" && fail "Qt's advice to reinstall was printed"
echo "newvane: help, version and starts without a display end cleanly"
