#!/usr/bin/env bash
# Times the program's start: from the moment it is started until its first
# top-level window is on screen, for a first start (a fresh, empty home) and
# a second start (a home a first start agreed to and left with File > Exit),
# each RUNS times, interleaved over the programs given, and prints each
# one's median, fastest and slowest in milliseconds.
#
#   scripts/startup_time.sh                       # build-rel/bin/veltrano4
#   scripts/startup_time.sh -n 30 old/veltrano4 build-rel/bin/veltrano4
#
#   -n RUNS     starts of each kind per program (default 20)
#   -c CORE     the core the program runs on (default 11)
#   -x CORE     the core of the X server and window manager (default 12)
#   -w WINDOW   time until the first window of this object name instead
#               (e.g. frmMainMenu is never first: the agreement comes first)
#   -o          Qt's offscreen platform in place of Xvfb
#
# The programs run on the sample data and read-only files of the build folder
# (VELTRANO_BUILD_DIR, default build-rel: cmake -S . -B build-rel -G Ninja
# -DCMAKE_BUILD_TYPE=Release, then build the targets veltrano4,
# program_resources, sample_data and veltrano_program_driver). The window is
# watched by the test driver preloaded into the program
# (tests/app/ui/driver/program_driver.cpp, walk "time-window"), which ends
# the program as soon as the window has painted; the program is not changed.
# Xvfb runs at 1920x1080 with openbox when it is installed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELTRANO_BUILD_DIR:-$root/build-rel}"
runs=20 core=11 xcore=12 window="" offscreen=0
while getopts "n:c:x:w:o" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    c) core=$OPTARG ;;
    x) xcore=$OPTARG ;;
    w) window=$OPTARG ;;
    o) offscreen=1 ;;
    *) sed -n '2,24p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$build/bin/veltrano4")

driver="$build/tests/libveltrano_program_driver.so"
data="$build/sample-data"
for f in "$driver" "$data/user.inf" "$build/bin/Language" "${programs[@]}"; do
    [ -e "$f" ] || { echo "startup_time.sh: $f is missing (see the notes at the top)" >&2; exit 1; }
done

work=$(mktemp -d)
xpids=()
cleanup() {
    for p in "${xpids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

if [ $offscreen = 1 ]; then
    platform=(QT_QPA_PLATFORM=offscreen)
else
    taskset -c "$xcore" Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp \
        >"$work/display" 2>"$work/xvfb.log" &
    xpids+=($!)
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=":$(head -n1 "$work/display")"
    [ "$display" != ":" ] || { echo "startup_time.sh: Xvfb did not start" >&2; exit 1; }
    if command -v openbox >/dev/null; then
        DISPLAY=$display taskset -c "$xcore" openbox >"$work/openbox.log" 2>&1 &
        xpids+=($!)
        sleep 1
    fi
    platform=(DISPLAY="$display" QT_QPA_PLATFORM=xcb)
fi

# A home with nothing in it, its XDG folders inside.
new_home() {
    local h
    h=$(mktemp -d "$work/home.XXXXXX")
    mkdir -p "$h/.config" "$h/.local/share" "$h/.cache" "$h/run"
    chmod 700 "$h/run"
    echo "$h"
}

# start <program> <home> <walk>: runs the program on core $core; its error
# output goes to $work/errors.
start() {
    env -i PATH="$PATH" "${platform[@]}" HOME="$2" XDG_CONFIG_HOME="$2/.config" \
        XDG_DATA_HOME="$2/.local/share" XDG_CACHE_HOME="$2/.cache" XDG_RUNTIME_DIR="$2/run" \
        VELTRANO_PROGRAM_DIR="$build/bin" VELTRANO_SAMPLE_DATA="$data" \
        LD_PRELOAD="$driver" VELTRANO_DRIVER_WALK="$3" VELTRANO_DRIVER_WINDOW="$window" \
        taskset -c "$core" "$1" >/dev/null 2>"$work/errors"
}

# One timed start: prints the milliseconds to the window.
timed_start() {
    local t0 shown
    t0=${EPOCHREALTIME/./}
    if ! start "$1" "$2" time-window; then
        echo "startup_time.sh: $1 ended with an error:" >&2
        cat "$work/errors" >&2
        exit 1
    fi
    shown=$(sed -n 's/^driver: shown .* at \([0-9]*\)$/\1/p' "$work/errors")
    [ -n "$shown" ] || { echo "startup_time.sh: no window from $1" >&2; cat "$work/errors" >&2; exit 1; }
    grep -o '^driver: shown [^ ]*' "$work/errors" | cut -d' ' -f3 >"$work/last_window"
    echo $(((shown - t0) / 1000))
}

# The home a first start leaves: agreed to, then File > Exit.
for i in "${!programs[@]}"; do
    h=$(new_home)
    start "${programs[$i]}" "$h" exit || {
        echo "startup_time.sh: the first start of ${programs[$i]} did not end cleanly" >&2
        cat "$work/errors" >&2
        exit 1
    }
    grep -q "driver: main menu" "$work/errors" || {
        echo "startup_time.sh: the first start of ${programs[$i]} never reached the main menu" >&2
        exit 1
    }
    mv "$h" "$work/second.$i"
done

for ((r = 0; r < runs; r++)); do
    for i in "${!programs[@]}"; do
        h=$(new_home)
        timed_start "${programs[$i]}" "$h" >>"$work/first.$i.ms"
        rm -rf "$h"
        h=$(new_home)
        rm -rf "$h" && cp -a "$work/second.$i" "$h"
        timed_start "${programs[$i]}" "$h" >>"$work/second.$i.ms"
        rm -rf "$h"
    done
done

stats() {
    sort -n "$1" | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "median %6.1f ms   fastest %4d   slowest %4d", m, v[1], v[NR] }'
}
echo "window: $(cat "$work/last_window"), $runs starts of each kind, core $core," \
    "$([ $offscreen = 1 ] && echo offscreen || echo "Xvfb 1920x1080 on core $xcore")"
for i in "${!programs[@]}"; do
    echo "${programs[$i]}"
    echo "  first start:  $(stats "$work/first.$i.ms")"
    echo "  second start: $(stats "$work/second.$i.ms")"
done
