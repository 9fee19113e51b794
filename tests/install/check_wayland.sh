#!/usr/bin/env bash
# The program on a Wayland desktop: with only WAYLAND_DISPLAY set (no X
# display) and Qt's Wayland platform installed (qt6-wayland, which the package
# recommends), Qt chooses Wayland and the program starts on it. The desktop
# is a headless Weston. Skipped (status 77) where Weston or Qt's Wayland
# platform is not installed.
#   check_wayland.sh PROGRAM SAMPLE_DATA
set -euo pipefail
program="$1" data="$2"
command -v weston >/dev/null || { echo "weston is not installed"; exit 77; }
plugins="$(ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so 2>/dev/null || true)"
[[ -n "$plugins" ]] || { echo "Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
work="$(mktemp -d)"
compositor="" pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; [[ -n "$compositor" ]] && kill "$compositor" 2>/dev/null; rm -rf "$work"' EXIT
runtime="$work/runtime"
mkdir -m 0700 "$runtime"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=wayland-veltrano \
    --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 1 100); do
    [[ -S "$runtime/wayland-veltrano" ]] && break
    sleep 0.1
done
[[ -S "$runtime/wayland-veltrano" ]] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }

home="$work/home"
mkdir -p "$home"
env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    WAYLAND_DISPLAY=wayland-veltrano VELTRANO_SAMPLE_DATA="$data" "$program" >"$work/out" 2>&1 &
pid=$!
opsys="$home/.local/share/Veltrano4/op_sys.txt"
for _ in $(seq 1 300); do
    grep -q "^Window system: " "$opsys" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
grep -q "^Window system: wayland (WAYLAND_DISPLAY=wayland-veltrano)" "$opsys" 2>/dev/null || {
    echo "the program did not start on the Wayland display:"; cat "$work/out"; cat "$opsys" 2>/dev/null; exit 1; }
grep -qi "platform plugin\|reinstall" "$work/out" && { echo "Qt could not load a platform:"; cat "$work/out"; exit 1; }
echo "veltrano4 started on Wayland ($(sed -n 's/^Window system: //p' "$opsys"))"
