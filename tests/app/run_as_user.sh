#!/usr/bin/env bash
# Runs a test program as a user who is not root: started as root (a
# container, CI), it drops to the unprivileged user "nobody" with setpriv,
# so that a folder made read-only really cannot be written; started as any
# other user it runs the program as it is. Temporary files go to a folder of
# that user's own.
set -euo pipefail
if [[ $(id -u) -ne 0 ]]; then
    exec "$@"
fi
command -v setpriv >/dev/null || { echo "setpriv is not installed" >&2; exit 1; }
uid=$(id -u nobody) gid=$(id -g nobody)
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
chown "$uid:$gid" "$home"
set +e
env HOME="$home" TMPDIR="$home" XDG_RUNTIME_DIR="$home" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    setpriv --reuid="$uid" --regid="$gid" --clear-groups -- "$@"
status=$?
set -e
exit $status
