#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (-DVELTRANO_SANITIZE=ON) into a folder of their
# own (build-asan/ unless VELTRANO_ASAN_DIR names another) and runs the whole
# suite offscreen. Any report fails the test that made it; the end counts the
# reports in the logs.
#   scripts/sanitize.sh [--core[=AREA,...]] [ctest arguments...]
# --core builds only the core and its GoogleTest program and runs those tests
# (CTest label "core"), not the window tests; --core=geometry,charts only the
# tests of those folders under tests/ (found by their test suite names).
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
select=()
case "${1:-}" in
--core | --core=*)
    targets=(--target core_tests)
    select=(-L '^core$')
    if [[ "$1" == --core=* ]]; then
        # The suites the areas' files define; a parameterised test's CTest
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
        regex="$(printf '%s\n' "${suites[@]}" | sort -u | paste -sd '|')"
        select+=(-R "^([A-Za-z0-9_]+/)?($regex)\\.")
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
set +e
TMPDIR="$test_tmpdir" ctest --test-dir "$build" --output-on-failure -j "$test_jobs" \
    "${select[@]}" "$@" 2>&1 | tee "$logs/ctest.txt"
status=${PIPESTATUS[0]}
set -e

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
inline=$(grep -cE "$pattern" "$logs/ctest.txt" || true)
reports=$((reports + inline))
tests=$(grep -oE "tests passed, [0-9]+ tests failed out of [0-9]+" "$logs/ctest.txt" | tail -1)
echo "tests: ${tests:-none run}"
echo "sanitizer reports: $reports"
if [ "$reports" -ne 0 ] && [ "$status" -eq 0 ]; then
    status=1
fi
exit "$status"
