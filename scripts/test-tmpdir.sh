# Sourced by scripts/test.sh and scripts/sanitize.sh: makes the folder the
# tests' temporary files go to and names it in $test_tmpdir; the caller
# removes it. It is a private folder in memory (/dev/shm) when that has at
# least 2 GiB free, so that the many saves the tests make, each flushed to
# the disk as a save must be, do not wait on the disk; else, or when
# VELTRANO_TEST_TMPDIR names another parent, it is made there.
test_tmpdir_parent() {
    local shm=/dev/shm free
    if [[ -n "${VELTRANO_TEST_TMPDIR:-}" ]]; then
        echo "$VELTRANO_TEST_TMPDIR"
        return
    fi
    if [[ -d "$shm" && -w "$shm" && "$(stat -f -c %T "$shm" 2>/dev/null)" == tmpfs ]]; then
        free=$(df -Pk "$shm" | awk 'NR == 2 { print $4 }')
        if ((free >= 2 * 1024 * 1024)); then
            echo "$shm"
            return
        fi
    fi
    echo "${TMPDIR:-/tmp}"
}
test_tmpdir="$(mktemp -d "$(test_tmpdir_parent)/veltrano-tests.XXXXXX")"
# Open to every user as /tmp is: some tests run a program as another user.
chmod 1777 "$test_tmpdir"
