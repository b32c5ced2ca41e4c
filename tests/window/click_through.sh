#!/usr/bin/env bash
# click_through.sh GAME FOLDER [X Y LINE]...
# Starts the game in a window on the current display, with FOLDER as its data home. Clicks each point, counted from the
# top left, and waits for LINE in the game's log. The last click must end the game.
set -euo pipefail
game=$1
export XDG_DATA_HOME=$2
shift 2
log=$XDG_DATA_HOME/gleanwick-goods/Player.log

env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" --window 1280x720 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

lines_seen=0
await() {
    for _ in $(seq 600); do
        if [ -z "$1" ] || grep -qF -- "$1" <(tail -n "+$((lines_seen + 1))" "$log" 2>/dev/null); then
            # Time for fades and for panels to ease in.
            sleep 2
            return
        fi
        sleep 0.1
    done
    echo "The log never said: $1" >&2
    tail -n 30 "$log" >&2
    exit 1
}

await "Call Load Scene for MenuScene"
window=$(xdotool search --pid $pid | tail -n 1)
xdotool windowfocus "$window"
while [ $# -gt 0 ]; do
    lines_seen=$(wc -l <"$log")
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1
    await "$3"
    shift 3
done
timeout 30 tail --pid=$pid -f /dev/null
wait $pid
