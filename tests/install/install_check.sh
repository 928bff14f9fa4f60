#!/usr/bin/env bash
# install_check.sh <build folder> <work folder>
# Installs the build into a temporary prefix, validates the desktop entry and the AppStream
# metainfo, checks the icons, then starts the installed program from a folder without data
# under a virtual X server: it must find its installed data, show its window and end cleanly
# on SIGTERM.
set -euo pipefail

if [ "${1:-}" != "--under-x" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --under-x "$@"
fi
shift
build=$1 work=$2
prefix="$work/prefix"
fail_prefix="install check"
# shellcheck source=../support/x_window.sh
. "$(dirname "$0")/../support/x_window.sh"

rm -rf "$prefix" "$work/elsewhere" && mkdir -p "$work/elsewhere"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

desktop-file-validate "$prefix/share/applications/tessaline.desktop" ||
    fail "the desktop entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/org.tessaline.Tessaline.metainfo.xml" ||
    fail "the AppStream metainfo is not valid"
for size in 48 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/tessaline.png"
    [ -f "$icon" ] || fail "no ${size} pixel icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size} pixel icon has another size"
done
for file in trois_reels2.con DiagCIE4.jpg pastilles2.txt opt_aleat.coul protanope.con; do
    [ -f "$prefix/share/tessaline/$file" ] || fail "$file was not installed"
done

# Started from a folder that holds no data, as a desktop menu would.
cd "$work/elsewhere"
"$prefix/bin/tessaline" >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!
found=$(wait_for_window '^Tessaline$') ||
    { cat "$work/stderr.txt" >&2; fail "the installed program never showed its window"; }
[ "$(readlink "/proc/$pid/cwd")" = "$(cd "$prefix/share/tessaline" && pwd -P)" ] ||
    fail "the installed program did not move into its data ($(readlink "/proc/$pid/cwd"))"
xdotool mousemove --window "$found" 300 200 click 1
wait_for_window '^Tessaline \(Sciences de la vie\)$' >/dev/null ||
    fail "the main window never showed"
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$work/stderr.txt" >&2; fail "the installed program ended"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { cat "$work/stderr.txt" >&2; fail "the program exited with status $status"; }
echo "install check: installed, entry and metainfo valid, icons present, started from elsewhere, closed cleanly"
