#!/usr/bin/env bash
# Share codes on the real program under an X server: a code given at the start opens in the new
# game; a link opened while the game runs reaches that game through its single-instance channel,
# with no second window; a bad link is refused with a message and changes nothing. The puzzles are
# played to the win with the keyboard and keep their records as a quest of My Puzzles.
set -uo pipefail
game=$1
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../harness.sh"
start_xvfb 1366x768
portable_game "$game"

# One-move puzzles: the Explorer one cell short of the exit, on boards 2 and 3.
first_code=2087GB  # 2,1,17,20-15
second_code=4087G7 # 3,1,17,20-15
quests=$(ls "$tmp/data" | grep -ci '^q_[0-9]*\.pyx$')
mine=$((quests + 1))
pack="$tmp/data/mypuzzles.pyx"

windows() { xdotool search --onlyvisible --name '^Ravelnook$' 2>/dev/null | wc -l; }
# A message box or question of the game is a second window named like the game's.
box_up() { [ "$(windows)" -ge 2 ]; }
answer() { # presses the default button of the box that is up
  local w
  w=$(xdotool search --onlyvisible --name '^Ravelnook$' 2>/dev/null | grep -v "^$(game_window)$" | head -n 1)
  [ -n "$w" ] && xdotool windowfocus --sync "$w" 2>/dev/null
  xdotool key Return
  until_true '! box_up' || die "the box stayed open"
}
keys() { xdotool windowfocus --sync "$(game_window)" 2>/dev/null; xdotool key --delay 150 "$@"; sleep 0.3; }
games() { pgrep -c -f "^$tmp/ravelnook" 2>/dev/null || echo 0; }
# Plays the one-move puzzle on the board: the Explorer one cell right.
win() {
  sleep 3 # the build-up
  keys space Right space
}

# A code at the start: the game asks, Play (the default) adds it to My Puzzles and starts it.
launch "ravelnook:$first_code"
check "the start's code asks what to do" 'until_true box_up'
answer
check "the puzzle went into My Puzzles" 'until_true "[ -s \"$pack\" ]"'
win
check "its win is recorded as puzzle 1 of quest $mine" "until_true 'grep -q \"Q$mine-1;\" \"$tmp/data/player.dat\"'"

# A link while the game runs: the second copy hands it over and exits; the first asks.
timeout 10 "$tmp/ravelnook" "ravelnook:$second_code" >"$tmp/second.log" 2>&1
rc=$?
check "the second copy exits at once with 0 (got $rc)" '[ "$rc" -eq 0 ]'
check "the running game asks about the link" 'until_true box_up'
check "with no second game" '[ "$(games)" -eq 1 ]'
answer
win
check "the linked puzzle is played and recorded as puzzle 2" "until_true 'grep -q \"Q$mine-2;\" \"$tmp/data/player.dat\"'"

# A bad link: a message, and My Puzzles as it was.
before=$(md5sum <"$pack")
timeout 10 "$tmp/ravelnook" "ravelnook:NOT-A-CODE" >>"$tmp/second.log" 2>&1
check "a bad link is refused with a message" 'until_true box_up'
answer
check "and changes nothing" '[ "$(md5sum <"$pack")" = "$before" ]'
check "the game runs on" 'kill -0 "$game_pid" 2>/dev/null'

finish
