#!/usr/bin/env bash
# Checks the two packages with lintian, pedantic included: no tag of any level
# (error, warning, info, pedantic) save those named in
# tests/install/lintian-accepted.txt, each with its reason. The packages are
# the ones make_deb.sh built into PACKAGE, else ones built here with CPack.
# Skipped (status 77) where lintian is not installed. KIND "sanitized" says the
# programs were built with the sanitizers (never shipped, no fortified calls,
# other machine code): lintian's tags on the programs' machine code are then
# left out, every other tag still counts.
#   check_lintian.sh BUILD [PACKAGE [KIND]]
set -euo pipefail
build="$1"
accepted="$(dirname "$0")/lintian-accepted.txt"
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
packages="${2:-$work/package}"
[[ -n "${2:-}" ]] || bash "$(dirname "$0")/make_deb.sh" "$build" "$packages" >/dev/null
debs=("$packages"/veltrano4_*.deb "$packages"/veltrano4-data_*.deb)
for d in "${debs[@]}"; do
    [[ -f "$d" ]] || { echo "no package $d"; exit 1; }
done
# Both at once: lintian then checks them as the packages of one source
# (a manual page of one for a program of the other, and the like).
lintian --tag-display-limit 0 --fail-on none -E -I --pedantic "${debs[@]}" \
    >"$work/lintian.log" 2>&1 || { echo "lintian could not check the packages:"; cat "$work/lintian.log"; exit 1; }
grep -E '^[EWIPX]: ' "$work/lintian.log" >"$work/found" || true
if [[ "${3:-shipped}" == sanitized ]]; then
    grep -vE '^[EWIPX]: veltrano4[^:]*: (hardening-[a-z-]+|spelling-error-in-binary) ' "$work/found" \
        >"$work/kept" || true
    mv "$work/kept" "$work/found"
fi
# An accepted line: the tag, maybe one word of its context, "|", the reason.
patterns="$( (grep -vE '^\s*(#|$)' "$accepted" || true) | cut -d'|' -f1 |
    awk '{ if (NF > 1) print $1 " " $2 "( |$)"; else print $1 "( |$)" }' | paste -sd'|' -)"
if [[ -n "$patterns" ]]; then
    grep -vE "^[EWIPX]: veltrano4[^:]*: ($patterns)" "$work/found" >"$work/left" || true
else
    cp "$work/found" "$work/left"
fi
if [[ -s "$work/left" ]]; then
    echo "lintian reports:"
    cat "$work/left"
    exit 1
fi
echo "lintian: no tag of any level beyond the accepted ones ($(wc -l <"$work/found") accepted)"
