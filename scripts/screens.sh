#!/usr/bin/env bash
# Refreshes the pictures under docs/screens/ on purpose. The tests save their
# pictures only into the build folder (build/screens/<area>/), so a test run
# never changes the checkout; this script runs the tests and then copies into
# docs/screens/<area>/ each picture that is new or whose pixels changed. A
# picture drawn again pixel for pixel the same is left alone, so git shows
# only the pictures that really changed.
#
#   scripts/screens.sh                 every test, then copy
#   scripts/screens.sh -R crane224     only the tests CTest's arguments choose
#   scripts/screens.sh --copy-only     copy what the last test run made
#
# A failing test stops it before anything is copied (its pictures may show
# the fault); look at them in build/screens/ and use --copy-only if they are
# right. Pictures in docs/screens/ that no test made in a full run are listed,
# never deleted. VELTRANO_BUILD_DIR names another build folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELTRANO_BUILD_DIR:-$root/build}"
made="$build/screens"
docs="$root/docs/screens"

copy_only=0
if [[ "${1:-}" == "--copy-only" ]]; then
    copy_only=1
    shift
fi

if ((!copy_only)); then
    "$root/scripts/install-deps.sh"
    "$root/scripts/build.sh"
    # Only this run's pictures: one left by an older run or a test since
    # removed would otherwise be copied as if it were new.
    rm -rf "$made"
    export QT_QPA_PLATFORM=offscreen
    "$root/scripts/cups-queue.sh" run -- \
        ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
fi

if [[ ! -d "$made" ]]; then
    echo "no pictures in $made: run the tests first" >&2
    exit 1
fi
command -v compare >/dev/null || {
    echo "compare (imagemagick) is missing: run scripts/install-deps.sh" >&2
    exit 1
}

new=0 changed=0 same=0
while IFS= read -r -d '' picture; do
    rel="${picture#"$made"/}"
    target="$docs/$rel"
    if [[ ! -e "$target" ]]; then
        state=new
    elif cmp -s "$picture" "$target"; then
        state=same
    else
        # The number of pixels that differ; compare exits 1 when some do and
        # 2 when it cannot compare (e.g. the sizes differ), both a change.
        set +e
        differ=$(compare -metric AE "$picture" "$target" null: 2>&1)
        status=$?
        set -e
        if ((status == 0)) && [[ "$differ" == 0 ]]; then
            state=same
        else
            state=changed
        fi
    fi
    case "$state" in
    same) same=$((same + 1)) ;;
    *)
        mkdir -p "$(dirname "$target")"
        cp "$picture" "$target"
        echo "$state: docs/screens/$rel"
        if [[ "$state" == new ]]; then new=$((new + 1)); else changed=$((changed + 1)); fi
        ;;
    esac
done < <(find "$made" -type f -name '*.png' -print0 | sort -z)

if ((!copy_only)) && (($# == 0)) && [[ -d "$docs" ]]; then
    while IFS= read -r -d '' kept; do
        rel="${kept#"$docs"/}"
        [[ -e "$made/$rel" ]] || echo "made by no test: docs/screens/$rel"
    done < <(find "$docs" -type f -name '*.png' -print0 | sort -z)
fi
echo "pictures: $new new, $changed changed, $same unchanged"
