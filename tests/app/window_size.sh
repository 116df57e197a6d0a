#!/usr/bin/env bash
# Settings > Window Size on the real program under an X server: the choice is stored, and the
# window comes back larger in the same process, on the same screen, still holding the game's lock.
set -uo pipefail
game=$1
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../harness.sh"
start_xvfb 1600x1200
portable_game "$game"


"$tmp/ravelnook" >"$tmp/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
check "the window shows at its normal width" 'until_true "[ \"\$(game_width)\" = 399 ]"'
w=$(game_window)
# Play, then the first quest's banner: the map of quest 1.
xdotool mousemove --window "$w" 318 493 click 1
sleep 0.5
xdotool mousemove --window "$w" 175 255 click 1
sleep 0.5
# Settings > Window Size > Huge, by keyboard.
xdotool windowfocus --sync "$w" 2>/dev/null
xdotool key --window "$w" alt+s
sleep 0.3
xdotool key Up Right Down Down Return
check "the window comes back twice as wide" 'until_true "[ \"\$(game_width)\" = 798 ]"'
check "in the same process" 'kill -0 "$game_pid" 2>/dev/null && [ "$(head -n 1 "$tmp/data/ravelnook.lock")" = "$game_pid" ]'
check "with the choice stored beside the other settings" '[ "$(cat "$tmp/data/help.dat")" = $'"'"'1,True,False,True,Huge\r'"'"' ]'
check "on the map of the quest it was on" 'tr "\0" " " <"/proc/$game_pid/cmdline" | grep -q -- "--resume=map,0,1,0"'

kill -TERM "$game_pid"
check "and it still ends cleanly" 'until_true "! kill -0 $game_pid 2>/dev/null"'
wait "$game_pid"
rc=$?
check "with status 0 (got $rc)" '[ "$rc" -eq 0 ]'
check "keeping the size" '[ "$(cat "$tmp/data/help.dat")" = $'"'"'1,True,False,True,Huge\r'"'"' ]'

finish
