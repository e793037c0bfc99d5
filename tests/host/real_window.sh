#!/usr/bin/env bash
# Plays the real program in a real window, with real key presses, and sees that it refuses cleanly without a display.
# Usage: xvfb-run real_window.sh BUILD_FOLDER
set -euo pipefail
build=$1
saves=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$saves"' EXIT
export SDL_AUDIODRIVER=dummy

fail() {
    echo "$1" >&2
    cat "$saves/log" >&2
    exit 1
}

# The driver reads a copy, since it saves too.
reached_level() {
    rm -rf "$saves/copy"
    cp -r "$saves/game" "$saves/copy" 2>/dev/null || return 1
    [[ $(echo "save GD" | "$build/tessimar-drive" --data-dir "$saves/copy" 2>/dev/null) =~ \"HighLevel\":[2-9] ]]
}

if env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$build/tessimar" --data-dir "$saves/game" 2>"$saves/log"; then
    fail "with no display, the game reported success"
fi
[[ $(wc -l <"$saves/log") == 1 ]] || fail "with no display, the game did not say so in one line"

cd /
"$build/tessimar" --data-dir "$saves/game" --window 360x640 2>"$saves/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessimar$') || fail "no window opened"

# A second game on the same saves says why it cannot start, on standard error and in a box that a click closes.
"$build/tessimar" --data-dir "$saves/game" 2>"$saves/second" &
second=$!
# The box is not a window that xdotool's search finds; the X server's own list has it.
for ((tries = 0; tries < 300; ++tries)); do
    box=$(xwininfo -name 'Tessimar cannot start' 2>/dev/null | awk '/Window id:/ { print $4 }') && [[ $box ]] && break
    sleep 0.1
done
[[ $box ]] || fail "the second game showed no box"
xdotool key --window "$box" Return
timeout 10 tail --pid=$second -f /dev/null || fail "the box did not close"
! wait $second || fail "the second game reported success"
grep -q 'already running with the saves in' "$saves/second" || fail "the second game did not say why it stopped"

# With no display the same start must not wait for a click; nor must one whose folder cannot be made.
touch "$saves/file"
for folder in "$saves/game" "$saves/file/saves"; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$build/tessimar" --data-dir "$folder" 2>"$saves/second" || status=$?
    ((status == 1)) || fail "with $folder and no display, the game ended with $status"
    grep -qE 'already running|cannot keep the saves' "$saves/second" || fail "with $folder, no clear message"
done
xdotool windowfocus --sync "$window"

# Enter takes the main action of each screen, from the title into the first tutorial room.
for ((step = 1; step <= 24; ++step)); do
    kill -0 $game 2>/dev/null || fail "the game ended by itself"
    xdotool key Return sleep 1
done

# hold KEY SECONDS [KEY AFTER]: a held arrow walks until a wall; a second one, pressed later, turns where it can.
hold() {
    if (($# == 4)); then
        xdotool keydown "$1" sleep "$4" keydown "$3" sleep "$2" keyup "$3" keyup "$1"
    else
        xdotool keydown "$1" sleep "$2" keyup "$1"
    fi
    sleep 0.3
}

# The first room is a cross in a frame of corridors. Walking wall to wall round it eats every ball.
hold Down 2
hold Left 2
hold Up 3
hold Right 3
hold Down 3
hold Left 3
# Up the left side, turning into the middle row, to its right end.
hold Up 3 Right 0.15

# The exit is in the middle, two cells to the left, and the role must stop on it: walk left a little longer each time.
for stride in 0.2 0.25 0.3 0.35 0.4 0.45 0.5 0.55 0.6 0.65 0.7 0.8 0.9 1.0; do
    kill -0 $game 2>/dev/null || fail "the game ended by itself"
    hold Left "$stride"
    sleep 2.5
    reached_level && break
    [[ $stride != 1.0 ]] || fail "the keys never got through the first level"
    hold Right 2
done

kill -TERM $game
wait $game || fail "the game did not quit cleanly"
! grep -q '^error' "$saves/log" || fail "the game logged an error"
