#!/usr/bin/env bash
# Checks that the core's layer libraries link in layer order: no symbol that
# a layer library needs is defined only in a later layer's library
# (docs/architecture-details.md, "Keeping to the layers"). The include check keeps the
# header order; this keeps the link order, which an accessor declared low and
# defined high would break without any include pointing up.
#
#   scripts/check-core-links.sh [build folder]     (default: build)
#
# Prints each offending symbol with the layer that needs it and the one that
# defines it, and exits 1; exits 0 when every layer needs only itself, the
# layers below it and outside libraries.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
nm="${NM:-nm}"

libs=()
for n in $(seq 1 99); do
    lib="$build/libveltrano_core_layer$n.a"
    [[ -f $lib ]] || break
    libs+=("$lib")
done
if [[ ${#libs[@]} -eq 0 ]]; then
    echo "check-core-links: no libveltrano_core_layer*.a in $build" >&2
    exit 2
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# defined.N / undefined.N: the global symbols layer N defines and needs.
for i in "${!libs[@]}"; do
    n=$((i + 1))
    "$nm" --defined-only --extern-only --format=posix "${libs[$i]}" 2>/dev/null |
        awk 'NF >= 2 && $1 !~ /:$/ { print $1 }' | sort -u >"$tmp/defined.$n"
    "$nm" --undefined-only --format=posix "${libs[$i]}" 2>/dev/null |
        awk 'NF >= 2 && $1 !~ /:$/ { print $1 }' | sort -u >"$tmp/undefined.$n"
done

status=0
count=${#libs[@]}
for n in $(seq 1 "$count"); do
    # What this layer and those below it define between them.
    cat $(for k in $(seq 1 "$n"); do echo "$tmp/defined.$k"; done) | sort -u >"$tmp/reach"
    comm -23 "$tmp/undefined.$n" "$tmp/reach" >"$tmp/missing"
    [[ -s $tmp/missing ]] || continue
    for k in $(seq $((n + 1)) "$count"); do
        comm -12 "$tmp/missing" "$tmp/defined.$k" >"$tmp/up"
        [[ -s $tmp/up ]] || continue
        status=1
        echo "layer $n needs $(wc -l <"$tmp/up") symbol(s) defined in layer $k:"
        if command -v c++filt >/dev/null; then c++filt <"$tmp/up"; else cat "$tmp/up"; fi | sed 's/^/  /'
        comm -23 "$tmp/missing" "$tmp/up" >"$tmp/rest"
        mv "$tmp/rest" "$tmp/missing"
    done
done
if [[ $status -eq 0 ]]; then
    echo "check-core-links: each of the ${count} layer libraries needs only itself and the layers below it"
fi
exit $status
