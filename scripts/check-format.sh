#!/usr/bin/env bash
# Checks the C++ files changed against a base commit with clang-format and
# the repository's .clang-format; fails with the list of files that differ
# and the command that formats them.
#   scripts/check-format.sh [BASE]
# BASE (or VELTRANO_FORMAT_BASE) is a commit. Without one: the merge base with
# main when on another branch, else the previous commit (for a merge, its
# first parent, so the whole merged branch is checked). Changes not yet
# committed and new files are checked too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
command -v clang-format >/dev/null || {
    echo "clang-format is missing: run scripts/install-deps.sh" >&2
    exit 1
}

base="${1:-${VELTRANO_FORMAT_BASE:-}}"
if [[ -z "$base" ]]; then
    if git rev-parse -q --verify main >/dev/null &&
        [[ "$(git rev-parse HEAD)" != "$(git rev-parse main)" ]]; then
        base="$(git merge-base HEAD main)"
    elif git rev-parse -q --verify HEAD~1 >/dev/null; then
        base=HEAD~1
    else
        echo "format check: no base commit to compare with, nothing checked"
        exit 0
    fi
fi

patterns=('*.cpp' '*.h' '*.hpp' '*.cc' '*.cxx')
mapfile -t files < <(
    {
        git diff --name-only --diff-filter=ACMR "$base" -- "${patterns[@]}"
        git ls-files --others --exclude-standard -- "${patterns[@]}"
    } | sort -u
)

bad=()
for f in "${files[@]}"; do
    [[ -f "$f" ]] || continue
    clang-format --style=file --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done

echo "format check: ${#files[@]} changed C++ files against $(git rev-parse --short "$base")"
if ((${#bad[@]})); then
    echo "these files differ from .clang-format ($(clang-format --version)):"
    printf '  %s\n' "${bad[@]}"
    echo "format them with:"
    echo "  clang-format -i ${bad[*]}"
    exit 1
fi
