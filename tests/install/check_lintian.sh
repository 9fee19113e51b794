#!/usr/bin/env bash
# Checks the .deb with lintian: no error, no warning and no pedantic tag, save the tags named
# in tests/install/lintian-accepted.txt, each with its reason. The package is
# the one make_deb.sh built into PACKAGE, else one built here with CPack.
# Skipped (status 77) where lintian is not installed.
#   check_lintian.sh BUILD [PACKAGE]
set -euo pipefail
build="$1"
accepted="$(dirname "$0")/lintian-accepted.txt"
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [[ -n "${2:-}" ]]; then
    deb="$(ls "$2"/veltrano4_*.deb)"
else
    bash "$(dirname "$0")/make_deb.sh" "$build" "$work/package" >/dev/null
    deb="$(ls "$work"/package/veltrano4_*.deb)"
fi
# Errors, warnings and pedantic tags; the accepted tags are left out by name.
lintian --no-tag-display-limit --fail-on none --pedantic --display-level ">=pedantic" "$deb" \
    >"$work/lintian.log" 2>&1 || true
grep -E '^[EWP]: ' "$work/lintian.log" >"$work/found" || true
tags="$( (grep -vE '^\s*(#|$)' "$accepted" || true) | awk '{print $1}' | paste -sd'|' -)"
if [[ -n "$tags" ]]; then
    grep -vE "^[EWP]: veltrano4[^:]*: ($tags)( |$)" "$work/found" >"$work/left" || true
else
    cp "$work/found" "$work/left"
fi
if [[ -s "$work/left" ]]; then
    echo "lintian reports:"
    cat "$work/left"
    exit 1
fi
echo "lintian: no error, warning or pedantic tag beyond the accepted ones ($(wc -l <"$work/found") accepted)"
