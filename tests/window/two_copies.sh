#!/usr/bin/env bash
# two_copies.sh GAME FOLDER
# Starts the game in a window on the current display, with FOLDER as its data home, and once its menu shows starts it
# twice more on the same folder: the first of these is answered with Escape, the second with Enter, in the box that
# says that the game is already running. Then once more without a display. Fails when the folder changed meanwhile;
# prints the first game's log lines of the application.
set -euo pipefail
game=$1
export XDG_DATA_HOME=$2
data=$XDG_DATA_HOME/gleanwick-goods
log=$data/Player.log

env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" --window 1280x720 &
first=$!
trap 'kill $first 2>/dev/null || true' EXIT

deadline=$((SECONDS + 150))
until grep -qF "State changed to Menu" "$log" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 $first 2>/dev/null; then
        echo "The first game never showed its menu" >&2
        exit 1
    fi
    sleep 0.2
done
sleep 2

# The first game writes its own logs meanwhile, so of those only the names count.
snapshot() {
    find "$data" -type f \( -name Player.log -o -path '*/Logs/*' \) -printf '%P\n'
    find "$data" -type f ! -name Player.log ! -path '*/Logs/*' -printf '%P %s %T@\n'
}
before=$(snapshot)

for key in Escape Return; do
    env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" --window 1280x720 &
    second=$!
    # xdotool does not find the box by its name, which xwininfo shows.
    box=
    for _ in $(seq 600); do
        box=$(xwininfo -root -tree | awk '/"Gleanwick Goods is already running"/ { print $1; exit }')
        [ -n "$box" ] || ! kill -0 $second 2>/dev/null && break
        sleep 0.1
    done
    if [ -z "$box" ]; then
        kill $second 2>/dev/null || true
        echo "The second start showed no box" >&2
        exit 1
    fi
    sleep 0.5
    xdotool windowfocus "$box"
    xdotool key "$key"
    if ! timeout 30 tail --pid=$second -f /dev/null; then
        kill $second 2>/dev/null || true
        echo "The second start did not end after $key" >&2
        exit 1
    fi
    wait $second || { echo "The second start failed after $key" >&2; exit 1; }
done
# Where no box can show, the second start brings the first forward all the same.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" 2>/dev/null || { echo "A start without a display failed" >&2; exit 1; }
sleep 1

after=$(snapshot)
if [ "$before" != "$after" ]; then
    echo "The folder changed:"
    diff <(echo "$before") <(echo "$after") || true
    exit 1
fi
grep -F "[App]" "$log" || true
kill $first
wait $first || true
