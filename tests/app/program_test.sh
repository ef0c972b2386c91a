#!/usr/bin/env bash
# Runs the real program in a real window. Usage: xvfb-run program_test.sh PROGRAM
set -uo pipefail
program=$1
scratch=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null
# The graphics driver leaks as it is unloaded, when no suppression can name it any more.
export ASAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY

fail() { echo "FAILED: $1" >&2; cat "$scratch/output" >&2; exit 1; }

# expect STATUS PATTERN COMMAND...
expect() {
    local status=$1 pattern=$2 && shift 2
    timeout 60 "$@" >"$scratch/output" 2>&1
    [ $? = "$status" ] && grep -qE "$pattern" "$scratch/output" || fail "$* should end with $status and say /$pattern/"
}

expect_one_line() {
    expect 1 "$@"
    [ "$(wc -l <"$scratch/output")" = 1 ] || fail "${*:2} should print one line"
}

# The box that shows a fatal error: a dialog named like the game.
error_box() {
    local window
    for window in $(xdotool search --onlyvisible --maxdepth 1 --class '' 2>/dev/null); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = Redoubt ] &&
            xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && echo "$window"
    done
}

# expect_error_box PATTERN COMMAND...: a fatal error, which a player who started the game from the desktop sees in a
# box that holds the program until it is closed, and which a terminal shows as one line.
expect_error_box() {
    local pattern=$1 box= && shift
    timeout 60 "$@" >"$scratch/output" 2>&1 &
    local ending=$!
    for _ in $(seq 900); do
        box=$(error_box)
        [ -z "$box" ] || break
        sleep 0.1
    done
    [ -n "$box" ] || fail "$* should show its error in a box"
    sleep 1
    kill -0 "$ending" 2>/dev/null || fail "$* should wait until its box is closed"
    xdotool windowfocus "$box" key Return
    wait "$ending"
    [ $? = 1 ] && grep -qE "$pattern" "$scratch/output" || fail "$* should end with 1 and say /$pattern/"
    [ "$(wc -l <"$scratch/output")" = 1 ] || fail "$* should print one line"
}

# Opens the game, and waits until it holds its save.
start() {
    "$program" --size 640x360 --data "$1" >"$scratch/output" 2>&1 &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game") || fail "no window opened"
    for _ in $(seq 600); do [ -z "$(ls -A "$1" 2>/dev/null)" ] || break; sleep 0.1; done
    sleep 1
}

expect_clean_end() {
    wait "$game" || fail "$1 should end the game with status 0"
    game=
}

expect 0 '^Redoubt [0-9]' "$program" --version
expect 0 '^Usage' "$program" --help
expect 2 'unknown option "--turbo"' "$program" --turbo
expect 2 '^Usage' "$program" --size 12by7
expect 2 'needs a value' "$program" --data
expect_one_line 'no display' env -u DISPLAY "$program"
expect_error_box 'OpenGL ES 3.0' env MESA_GLES_VERSION_OVERRIDE=2.0 "$program"

mkdir -p "$scratch/bare/bin" "$scratch/bare/share/redoubt"
cp "$program" "$scratch/bare/bin/"
ln -s "$(realpath "$(dirname "$program")/../share/redoubt/data")" "$scratch/bare/share/redoubt/data"
expect_error_box 'assets/' "$scratch/bare/bin/redoubt"

# No window manager answers here, and a full-screen window must still cover the screen.
"$program" --fullscreen --data "$scratch/whole" >"$scratch/output" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game") || fail "no full-screen window opened"
sleep 1
read -r width height < <(xdotool getdisplaygeometry)
xdotool getwindowgeometry --shell "$window" | grep -qzE "X=0.Y=0.WIDTH=$width.HEIGHT=$height" ||
    fail "a full-screen window should cover the screen of $width x $height: $(xdotool getwindowgeometry "$window")"
kill -TERM "$game"
expect_clean_end "a full-screen game"

start "$scratch/first"
expect_error_box 'another|already' "$program" --data "$scratch/first"
kill -TERM "$game"
expect_clean_end SIGTERM

# Into a battle by its keys, where the machine is quick enough; then through what a desktop may do to a window in
# the middle of a game, and a kill, after which the game must start again from the save that it left.
start "$scratch/third"
for _ in $(seq 50); do xdotool windowfocus "$window" key Return sleep 0.5 2>/dev/null; done
xdotool windowfocus "$(xdotool search --maxdepth 0 '' 2>/dev/null)" sleep 1 windowfocus "$window"
xdotool windowunmap --sync "$window" sleep 1 windowmap --sync "$window" windowfocus "$window"
xdotool windowsize --sync "$window" 1000 560 sleep 1 windowsize --sync "$window" 640 360 sleep 1
kill -STOP "$game" && sleep 3 && kill -CONT "$game" && sleep 2
kill -0 "$game" 2>/dev/null && [ ! -s "$scratch/output" ] || fail "losing the focus, hiding, resizing or a stall harmed the game"
kill -KILL "$game" && wait "$game" 2>/dev/null
game=
start "$scratch/third"
sleep 3
kill -TERM "$game"
expect_clean_end "a start from the save that SIGKILL left"

# Through the menus by real keys and clicks: Escape leads to the question whether to leave, and "Yes" ends the game.
start "$scratch/second"
xdotool windowsize "$window" 800 450 windowfocus "$window"
for _ in $(seq 60); do
    kill -0 "$game" 2>/dev/null || break
    xdotool key Escape sleep 0.7 mousemove --window "$window" 325 280 click 1 sleep 0.7 2>/dev/null
done
! kill -0 "$game" 2>/dev/null || fail "the game could not be left through its menu"
expect_clean_end '"Yes"'
