#!/usr/bin/env bash
# smoke_test.sh <tessaline binary> <data folder> <work folder>
set -euo pipefail

# xvfb-run starts its command through sh, which drops exported bash functions, so the script
# runs itself again under the virtual server.
if [ "${1:-}" != "--under-x" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --under-x "$@"
fi
shift
binary=$1 data=$2 work=$3

fail_prefix=smoke
# shellcheck source=../support/x_window.sh
. "$(dirname "$0")/../support/x_window.sh"

run_under_x() {
    cd "$data"
    "$binary" >"$work/stdout.txt" 2>"$work/stderr.txt" &
    pid=$!
    splash=$(wait_for_window '^Tessaline$') || fail "the splash never appeared"
    xdotool mousemove --window "$splash" 300 200 click 1
    main=$(wait_for_window '^Tessaline \(') || fail "the main window never appeared"
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Tessaline$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    sleep 1  # let the first page paint
    import -window root "$work/screenshot.png"
    spread=$(convert "$work/screenshot.png" -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "the screenshot is blank (spread $spread)"
    colours=$(convert "$work/screenshot.png" -format '%k' info:)
    [ "$colours" -gt 50 ] || fail "the screenshot has only $colours colours"
    # Visit pages through the upper row of tabs; the rows swap at each click, so the clicks
    # reach pages of both rows. Each switch runs the real page-switching code under the sanitizers.
    for x in 100 400 700 1000 1200 300 900 600 60; do
        xdotool mousemove "$x" 32 click 1
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null || fail "the program ended while switching pages"
    kill -TERM "$pid"
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not close after SIGTERM"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { cat "$work/stderr.txt" >&2; fail "the program exited with status $status"; }
    echo "smoke: started, splash dismissed, main window drawn ($colours colours), pages switched, closed cleanly"
}

# Started where the default cone model is missing, the program reports it once the splash has
# gone; the box stays open past the moment the splash is released, then OK is pressed.
run_without_cone_model() {
    local folder="$work/without_model"
    rm -rf "$folder" && mkdir -p "$folder"
    find "$data" -maxdepth 1 -type f ! -name trois_reels2.con -exec cp {} "$folder" \;
    cd "$folder"
    "$binary" >"$work/stdout_without_model.txt" 2>"$work/stderr_without_model.txt" &
    pid=$!
    splash=$(wait_for_window '^Tessaline$') || fail "the splash never appeared (model missing)"
    xdotool mousemove --window "$splash" 300 200 click 1
    sleep 2  # the splash is released one second after it closes
    kill -0 "$pid" 2>/dev/null || { cat "$work/stderr_without_model.txt" >&2; fail "the program ended with the cone model message open"; }
    xdotool key Return
    sleep 1
    kill -0 "$pid" 2>/dev/null || { cat "$work/stderr_without_model.txt" >&2; fail "the program ended when the cone model message was closed"; }
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { cat "$work/stderr_without_model.txt" >&2; fail "the program exited with status $status (model missing)"; }
    echo "smoke: without the cone model, the message was shown and closed, and the program went on"
}

run_under_x
run_without_cone_model
