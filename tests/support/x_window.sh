# Shell helpers for the tests that drive the real program under a virtual X server; sourced.
# `pid` is the program's process; `fail_prefix` names the test in messages.

fail() { echo "${fail_prefix:-test}: $*" >&2; [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null; exit 1; }

# Polls for a visible window whose title matches $1, 100 ms at a time, up to 60 s (sanitized
# builds start slowly); prints its id. Fails at once when the program has ended.
wait_for_window() {
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
