#!/usr/bin/env bash
# Runs every benchmark program once, briefly (each benchmark for a
# millisecond, its targets printed but not judged), so that one which
# crashes, throws or reports an error fails here rather than when someone
# next times it. Window programs run offscreen.
#   scripts/bench-smoke.sh [BUILD]     (default build/, CI's build)
# VELTRANO_JOBS sets how many programs run at once (every core unless set).
# Each program's output goes to BUILD/bench-smoke/NAME.txt; a failed one's is
# printed. The generated data folders and libraries go to a folder in memory
# when there is room (scripts/test-tmpdir.sh), as the tests' files do.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)" || exit 2
logs="$build/bench-smoke"
rm -rf "$logs"
mkdir -p "$logs"
source "$root/scripts/test-tmpdir.sh"
tmp="$test_tmpdir"
trap 'rm -rf "$tmp"' EXIT

programs=()
for src in "$root"/bench/*.cpp "$root"/bench/ui/*.cpp; do
    programs+=("$(basename "$src" .cpp)")
done

# One program: its exit status, and no "ERROR OCCURRED" line (a benchmark's
# SkipWithError, which not every program's main turns into a status).
run_one() {
    local name="$1" program="$build/bin/$1" log="$logs/$1.txt" start=$SECONDS
    if [[ ! -x "$program" ]]; then
        echo "$name: not built (configure with -DVELTRANO_BUILD_BENCH=ON)"
        return 1
    fi
    mkdir -p "$tmp/$name"
    TMPDIR="$tmp/$name" QT_QPA_PLATFORM=offscreen timeout 600 \
        "$program" --benchmark_min_time=0.001 >"$log" 2>&1
    local status=$?
    if ((status != 0)) || grep -q "ERROR OCCURRED" "$log"; then
        echo "$name: FAILED (status $status) in $((SECONDS - start)) s"
        cat "$log"
        return 1
    fi
    echo "$name: ran in $((SECONDS - start)) s"
}
export -f run_one
export root build logs tmp

printf '%s\n' "${programs[@]}" |
    xargs -P "${VELTRANO_JOBS:-$(nproc)}" -I{} bash -c 'run_one "$1"' _ {}
