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
xdotool windowfocus --sync "$window"

# Enter takes the main action of each screen; the arrows then wander through the first room until it is cleared.
RANDOM=1
arrows=(Up Down Left Right)
for ((step = 1; ; ++step)); do
    ((step < 1500)) || fail "the keys never got through the first level"
    kill -0 $game 2>/dev/null || fail "the game ended by itself"
    arrow=${arrows[RANDOM % 4]}
    if ((step <= 12)); then xdotool key Return sleep 1; else xdotool keydown "$arrow" sleep 0.3 keyup "$arrow"; fi
    ((step % 10 == 0)) && reached_level && break
done

kill -TERM $game
wait $game || fail "the game did not quit cleanly"
! grep -q '^error' "$saves/log" || fail "the game logged an error"
