#!/usr/bin/env bash
# Runs the core GoogleTest program as a few processes, each a shard of its
# tests (GTEST_TOTAL_SHARDS/GTEST_SHARD_INDEX), and reports each shard that
# failed with the tests that failed, or the one a crash stopped.
#   scripts/core-shards.sh BUILD LOGS SHARDS [FILTER]
# BUILD is the build folder, LOGS the folder the shards' logs go to
# (core-shard-K.txt), FILTER a --gtest_filter (every test unless given).
# The tests' temporary files go to $TMPDIR. Used by scripts/test.sh and
# scripts/sanitize.sh: CTest runs each core test in a process of its own,
# and starting and ending the program costs as much processor time as the
# tests themselves (two cores: 155 s against 78 s in one process).
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1" logs="$2" shards="$3" filter="${4:-*}"
mkdir -p "$logs"
start=$SECONDS
for ((k = 0; k < shards; k++)); do
    (cd "$build/tests" && VELTRANO_SOURCE_DIR="$root" \
        GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$k \
        "$build/bin/core_tests" --gtest_filter="$filter" \
        >"$logs/core-shard-$k.txt" 2>&1) &
done
wait
passed=0
failed=0
for ((k = 0; k < shards; k++)); do
    log="$logs/core-shard-$k.txt"
    n=$(grep -oE '^\[  PASSED  \] [0-9]+' "$log" | grep -oE '[0-9]+$' || true)
    passed=$((passed + ${n:-0}))
    if ! grep -qE '^\[  PASSED  \] [0-9]+ tests?\.$' "$log" ||
        grep -qE '^\[  FAILED  \]' "$log"; then
        failed=$((failed + 1))
        echo "core tests, shard $((k + 1)) of $shards: FAILED ($log)"
        # The tests that failed, or the one a crash or report stopped.
        grep -E '^\[  FAILED  \] [A-Za-z]' "$log" | sort -u || true
        grep -qE '^\[  PASSED  \]' "$log" ||
            echo "stopped in: $(grep -E '^\[ RUN      \]' "$log" | tail -1)"
        tail -30 "$log"
    fi
done
echo "core tests: $passed passed, $failed of $shards shards failed, in $((SECONDS - start)) s"
((failed == 0))
