#!/usr/bin/env bash
# The puzzle left in play, on the real program under an X server: a few moves and an undo, then
# kill -9, SIGTERM and a window-size change; each time the next start comes back to the same
# board, history and count, and a clock within a second of where it stood.
set -uo pipefail
game=$1
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../harness.sh"
start_xvfb 1600x1200
portable_game "$game"

resume_file() { ls "$tmp/data/"resume-*.dat 2>/dev/null | head -n 1; }
field() { local f; f=$(resume_file); [ -n "$f" ] && tr -d '\r' <"$f" | sed -n "s/^$1=//p"; }
# Everything the file keeps but the clock and its check line.
board() { local f; f=$(resume_file); [ -n "$f" ] && tr -d '\r' <"$f" | grep -v -e '^seconds=' -e '^check='; }
keys() { xdotool windowfocus --sync "$(game_window)" 2>/dev/null; xdotool key --delay 150 "$@"; sleep 0.3; }
# The start offers the puzzle left in play; Return takes the default, Yes.
dialog() { xdotool search --onlyvisible --name "Welcome back" 2>/dev/null | head -n 1; }
launch_and_continue() {
  launch
  check "the start offers to continue ($1)" 'until_true "[ -n \"\$(dialog)\" ]"'
  xdotool windowactivate --sync "$(dialog)" 2>/dev/null
  xdotool key Return
  until_true '[ -z "$(dialog)" ]' || die "the question stayed open ($1)"
  sleep 0.5
}
# Ends the pause, lets the clock count for two seconds, then ends the game with SIGTERM.
play_two_seconds_and_stop() {
  keys p
  sleep 2
  stop TERM
}
stop() { # signal, then wait for the process to end
  kill "-$1" "$game_pid"
  until_true "! kill -0 $game_pid 2>/dev/null" || die "the game did not end on $1"
  wait "$game_pid" 2>/dev/null
}

# Straight to quest 1, puzzle 1, as a restart does; its build-up takes about two seconds.
launch --resume=puzzle,0,1,1
sleep 3
# The first block in reading order one cell right, the next one down, and the last move undone.
keys space Right space Tab space Down space ctrl+z
check "each move is kept at once" 'until_true "[ \"\$(field moves)\" = 1 ] && [ \"\$(field done)\" = 1 ]"'
check "with the history of two moves" '[ "$(field history | tr "," "\n" | wc -l)" = 2 ]'
before=$(board)
seconds=$(field seconds)

stop KILL
launch_and_continue "after kill -9"
play_two_seconds_and_stop
check "after kill -9 the same board, history and count come back" '[ "$(board)" = "$before" ]'
gained=$(( $(field seconds) - seconds ))
check "and the clock where it stood, counting on ($gained s in 2 s of play)" '[ "$gained" -ge 1 ] && [ "$gained" -le 3 ]'

# Continued, the undone move given back, then SIGTERM.
launch_and_continue "after a redo"
keys p
keys ctrl+y
check "the redo is kept" 'until_true "[ \"\$(field done)\" = 2 ]"'
sleep 1
stop TERM
before=$(board)
seconds=$(field seconds)
launch_and_continue "after SIGTERM"
play_two_seconds_and_stop
check "after SIGTERM the same board, history and count come back" '[ "$(board)" = "$before" ]'
gained=$(( $(field seconds) - seconds ))
check "and the clock where it stood, counting on ($gained s in 2 s of play)" '[ "$gained" -ge 1 ] && [ "$gained" -le 3 ]'

# Settings > Window Size > Huge: the game restarts at twice the size, without a question, paused
# on the same puzzle.
before=$(board)
seconds=$(field seconds)
launch_and_continue "before the size changes"
keys alt+s
xdotool key Up Right Down Down Return
check "the window comes back twice as wide, without a question" 'until_true "[ \"\$(game_width)\" = 798 ]"'
check "on the same puzzle" 'tr "\0" " " <"/proc/$game_pid/cmdline" | grep -q -- "--resume=puzzle,0,1,1"'
sleep 1
check "where no question waits" '! xdotool search --onlyvisible --name "^(Confirm|Welcome back)$" >/dev/null 2>&1'
play_two_seconds_and_stop
check "after the size change the same board, history and count" '[ "$(board)" = "$before" ]'
gained=$(( $(field seconds) - seconds ))
check "and the clock where it stood, counting on ($gained s in 2 s of play)" '[ "$gained" -ge 1 ] && [ "$gained" -le 3 ]'

finish
