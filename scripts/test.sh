#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows offscreen).
#   scripts/test.sh [--ci] [cmake options...]
# --ci makes CI's build (-DVELTRANO_CI_BUILD=ON): no debug information,
# which CI reads none of, and the test programs at -O1, their files compiled
# in groups (cmake/UnityTests.cmake); a cold build takes about half the
# processor time of the usual one. It compiles the benchmark programs too
# (bench/; .ci/run then runs them, scripts/bench-smoke.sh, and counts their
# instruction targets, tools/bench_instructions.py), so a change that breaks
# one fails there. Each phase's
# time is printed.
# VELTRANO_TEST_JOBS sets how many tests run at once (and how many shards
# the core tests run in): three a core unless set. On two cores the tests
# keep both busy (the window and script tests used 1.8 of them at six at
# once, and took longer at twelve), so more at once gains nothing there;
# three a core covers the waits on child processes, timers and the print
# queue. Their temporary files go to a folder in memory when there is room
# (scripts/test-tmpdir.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake_args=()
if [[ "${1:-}" == --ci ]]; then
    cmake_args+=(-DVELTRANO_CI_BUILD=ON -DVELTRANO_BUILD_BENCH=ON)
    shift
fi
cmake_args+=("$@")
"$root/scripts/install-deps.sh"
start=$SECONDS
"$root/scripts/build.sh" "${cmake_args[@]}"
echo "=== built in $((SECONDS - start)) s"
build="${VELTRANO_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen

source "$root/scripts/test-tmpdir.sh"
trap 'rm -rf "$test_tmpdir"' EXIT
jobs="${VELTRANO_TEST_JOBS:-$((3 * $(nproc)))}"
start=$SECONDS
status=0
# The printing tests print through a CUPS queue of their own: a private
# scheduler in a temporary folder, ended by its PID when the tests are done.
# It keeps the usual temporary folder, which its filters (another user) can
# reach.
#
# The core tests run beside them as a few processes of the GoogleTest
# program, a shard of the tests each (scripts/core-shards.sh), not one
# process a test as CTest runs them (ctest -L core still does).
logs="$build/test-logs"
rm -rf "$logs"
mkdir -p "$logs"
TMPDIR="$test_tmpdir" "$root/scripts/core-shards.sh" "$build" "$logs" "$jobs" >"$logs/core.txt" 2>&1 &
core=$!
"$root/scripts/cups-queue.sh" run -- env TMPDIR="$test_tmpdir" \
    ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE '^core$' || status=$?
wait "$core" || status=1
cat "$logs/core.txt"
echo "=== tested in $((SECONDS - start)) s, $jobs at once, temporary files in $(dirname "$test_tmpdir")"
exit "$status"
