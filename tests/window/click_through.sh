#!/usr/bin/env bash
# click_through.sh GAME FOLDER [click|insist X Y LINE]...
# Starts the game in a window on the current display, with FOLDER as its data home. Clicks each point, counted from the
# top left, and waits for LINE in the game's log; "insist" goes on clicking meanwhile, for a button that is yet to come.
# The last click must end the game. The game starts in a window of 1280x720 unless WINDOW_OPTIONS says otherwise
# (empty for the game's own default); the window's size as the X server has it is printed.
set -euo pipefail
game=$1
export XDG_DATA_HOME=$2
shift 2
log=$XDG_DATA_HOME/gleanwick-goods/Player.log

env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" ${WINDOW_OPTIONS---window 1280x720} &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1; }

# await LINE [COMMAND...] repeats the command while it waits.
lines_seen=0
await() {
    local line=$1 deadline=$((SECONDS + 150))
    shift
    until [ -z "$line" ] || grep -qF -- "$line" <(tail -n "+$((lines_seen + 1))" "$log" 2>/dev/null); do
        if [ $SECONDS -ge $deadline ] || ! kill -0 $pid 2>/dev/null; then
            echo "The log never said: $line" >&2
            tail -n 30 "$log" >&2
            exit 1
        fi
        "$@"
        sleep 0.1
    done
    # Time for fades and for panels to ease in.
    sleep 1.5
}

await "State changed to Menu"
window=$(xdotool search --pid $pid | tail -n 1)
xdotool windowfocus "$window"
xdotool getwindowgeometry "$window"
while [ $# -gt 0 ]; do
    lines_seen=$(wc -l <"$log")
    click "$2" "$3"
    if [ "$1" = insist ]; then await "$4" click "$2" "$3"; else await "$4"; fi
    shift 4
done
timeout 30 tail --pid=$pid -f /dev/null
wait $pid
