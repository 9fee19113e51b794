#!/usr/bin/env bash
# veltrano4 started without a display: --help and --version print and end
# with status 0; any other start ends with the message on standard error and
# status 1, never with Qt's abort (134).
set -uo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_RUNTIME_DIR="$work" "$@"; }
fail() { echo "$1"; cat "$work/err"; exit 1; }

run "$program" --help >"$work/out" 2>"$work/err"; s=$?
[[ $s -eq 0 ]] || fail "--help ended with $s"
grep -q "VELTRANO_CACHE_DIR" "$work/out" || fail "--help does not name VELTRANO_CACHE_DIR"

run "$program" >"$work/out" 2>"$work/err"; s=$?
[[ $s -eq 1 ]] || fail "a start without a display ended with $s"
grep -q "^veltrano4: no display: set DISPLAY or WAYLAND_DISPLAY" "$work/err" ||
    fail "a start without a display gave no message"
grep -qi "reinstalling" "$work/err" && fail "Qt's abort message was printed"
[[ -s "$work/out" ]] && fail "a start without a display printed on standard output"

# A display named but not there: Qt cannot open it.
run env DISPLAY=:97 "$program" >"$work/out" 2>"$work/err"; s=$?
[[ $s -eq 1 ]] || fail "an unreachable display ended with $s"
grep -q "the display cannot be opened (DISPLAY=:97 does not answer)" "$work/err" ||
    fail "an unreachable display gave no message"
grep -qi "reinstall" "$work/err" && fail "Qt's advice to reinstall was printed"
[[ "$(wc -l <"$work/err")" -eq 1 ]] || fail "an unreachable display printed more than the program's line"

# Only a Wayland display named, and none there.
run env WAYLAND_DISPLAY=wayland-97 "$program" >"$work/out" 2>"$work/err"; s=$?
[[ $s -eq 1 ]] || fail "an unreachable Wayland display ended with $s"
grep -q "WAYLAND_DISPLAY=wayland-97 does not answer" "$work/err" || fail "an unreachable Wayland display gave no message"
grep -qi "reinstall\|platform plugin" "$work/err" && fail "Qt's own messages were printed"
echo "veltrano4: starts without a display end with a message and status 1"
