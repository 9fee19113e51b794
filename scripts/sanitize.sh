#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (-DVELTRANO_SANITIZE=ON) into a folder of their
# own (build-asan/ unless VELTRANO_ASAN_DIR names another) and runs the whole
# suite offscreen. Any report fails the test that made it; the end counts the
# reports in the logs.
#   scripts/sanitize.sh [--core[=AREA,...] | --share=K/N] [ctest arguments...]
# --core builds only the core and its GoogleTest program and runs those tests,
# not the window tests; --core=geometry,charts only the tests of those folders
# under tests/ (found by their test suite names).
# --share=K/N runs every core test and share K of N of the others (the window
# tests and the script tests, dealt out in their CTest order: the first to
# share 1, the second to share 2, ...), and says which share it ran. The
# monkey walk over the windows (app_ui_test_monkey_walk) is in every share:
# it is the run that meets a fault no planned test thought of.
# The core tests run as a few processes of the GoogleTest program, each a
# shard of the tests (a sanitized process takes about half a second of
# processor time to start and end, more than most core tests take: one process
# a test would spend most of the run on that); a report stops its shard and
# names the test it came from. The ctest arguments apply to the other tests.
# VELTRANO_JOBS sets the parallel compile jobs (6 unless set),
# VELTRANO_TEST_JOBS the tests run at once (three a compile job unless set:
# the tests mostly wait); their temporary files go to a folder in memory when
# there is room (scripts/test-tmpdir.sh).
# VELTRANO_ASAN_BUILD_SECONDS, when set, bounds the build: a build that has not
# finished by then is stopped (what it compiled stays in the compiler cache,
# so the next run goes on from there), nothing is tested and the script exits
# with status 3.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELTRANO_ASAN_DIR:-$root/build-asan}"
jobs="${VELTRANO_JOBS:-6}"
test_jobs="${VELTRANO_TEST_JOBS:-$((3 * jobs))}"
targets=()
core_only=false
filter='*'
share=
case "${1:-}" in
--core | --core=*)
    targets=(--target core_tests)
    core_only=true
    if [[ "$1" == --core=* ]]; then
        # The suites the areas' files define; a parameterised test's full
        # name starts with its instantiation's prefix.
        suites=()
        IFS=, read -ra areas <<<"${1#--core=}"
        for area in "${areas[@]}"; do
            [[ -d "$root/tests/$area" ]] || {
                echo "no test folder tests/$area" >&2
                exit 2
            }
            mapfile -t -O "${#suites[@]}" suites < <(
                find "$root/tests/$area" -name '*.cpp' -not -path '*/ui/*' -print0 |
                    xargs -0 grep -ohE '^\s*(TEST|TEST_F|TEST_P|TYPED_TEST)\(\s*[A-Za-z0-9_]+' |
                    sed -E 's/.*\(\s*//'
            )
        done
        filter="$(printf '%s\n' "${suites[@]}" | sort -u | sed -E 's/.*/&.*:*\/&.*/' | paste -sd ':')"
    fi
    shift
    ;;
--share=*)
    share="${1#--share=}"
    if ! [[ "$share" =~ ^([0-9]+)/([0-9]+)$ ]] || ((BASH_REMATCH[2] < 1 ||
        BASH_REMATCH[1] < 1 || BASH_REMATCH[1] > BASH_REMATCH[2])); then
        echo "--share wants K/N with 1 <= K <= N, not $share" >&2
        exit 2
    fi
    shift
    ;;
esac
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELTRANO_SANITIZE=ON >/dev/null
if [[ -n "${VELTRANO_ASAN_BUILD_SECONDS:-}" ]]; then
    set +e
    timeout "$VELTRANO_ASAN_BUILD_SECONDS" cmake --build "$build" -j "$jobs" "${targets[@]}"
    built=$?
    set -e
    if [ "$built" -eq 124 ]; then
        echo "the sanitizer build did not finish in $VELTRANO_ASAN_BUILD_SECONDS s; nothing was tested"
        exit 3
    fi
    [ "$built" -eq 0 ] || exit "$built"
else
    cmake --build "$build" -j "$jobs" "${targets[@]}"
fi

logs="$build/sanitizer-logs"
rm -rf "$logs"
mkdir -p "$logs"
suppressions="$root/scripts/lsan-suppressions.txt"
export QT_QPA_PLATFORM=offscreen
# alloc_dealloc_mismatch: GCC 12 at -O2 turns the sized delete of
# libstdc++'s temporary buffer (std::stable_sort) into free(), which the
# check reports against its operator new; no code of ours is involved.
export ASAN_OPTIONS="alloc_dealloc_mismatch=0:detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:log_path=$logs/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$logs/ubsan"
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
source "$root/scripts/test-tmpdir.sh"
trap 'rm -rf "$test_tmpdir"' EXIT
status=0

# The core tests, a shard a process (as many as tests run at once: some of
# them wait on files and child processes too).
TMPDIR="$test_tmpdir" "$root/scripts/core-shards.sh" "$build" "$logs" "$test_jobs" "$filter" ||
    status=1

if ! $core_only; then
    select=(-LE '^core$')
    if [[ -n "$share" ]]; then
        # CTest numbers the tests in its listing; -I runs the numbers given.
        ctest --test-dir "$build" -LE '^core$' --show-only=json-v1 >"$logs/tests.json"
        python3 - "$share" "$logs/tests.json" "$logs/share.txt" <<'PY'
import json, sys
k, n = map(int, sys.argv[1].split("/"))
tests = json.load(open(sys.argv[2]))["tests"]
always = {"app_ui_test_monkey_walk"}
chosen = [number for number in range(1, len(tests) + 1)
          if (number - 1) % n == k - 1 or tests[number - 1]["name"] in always]
open(sys.argv[3], "w").write(",0,," + ",".join(map(str, chosen)) + "\n")
print(f"window and script tests: share {k} of {n}, {len(chosen)} of {len(tests)}:")
print(" ".join(tests[i - 1]["name"] for i in chosen))
PY
        select+=(-I "$logs/share.txt")
    fi
    set +e
    TMPDIR="$test_tmpdir" ctest --test-dir "$build" --output-on-failure -j "$test_jobs" \
        "${select[@]}" "$@" 2>&1 | tee "$logs/ctest.txt"
    ((PIPESTATUS[0] == 0)) || status=1
    set -e
fi

# Reports land in the log files or, from the undefined-behaviour checks,
# on a test's own output.
pattern='ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:'
reports=0
for log in "$logs"/asan.* "$logs"/ubsan.*; do
    [ -e "$log" ] || continue
    if grep -qE "$pattern" "$log"; then
        reports=$((reports + 1))
        echo "sanitizer report: $log"
        head -40 "$log"
    fi
done
inline=$(cat "$logs"/core-shard-*.txt "$logs/ctest.txt" 2>/dev/null | grep -cE "$pattern" || true)
reports=$((reports + inline))
if ! $core_only; then
    tests=$(grep -oE "tests passed, [0-9]+ tests failed out of [0-9]+" "$logs/ctest.txt" | tail -1)
    echo "window and script tests: ${tests:-none run}"
fi
echo "sanitizer reports: $reports"
if [ "$reports" -ne 0 ] && [ "$status" -eq 0 ]; then
    status=1
fi
exit "$status"
