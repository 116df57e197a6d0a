#!/usr/bin/env bash
# Two copies of the game on one data folder: the second exits at once and leaves the first running;
# a copy that was killed leaves its lock behind, and the next start takes it over.
set -uo pipefail
game=$1
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$tmp/data" "$tmp/run" && chmod 700 "$tmp/run"
cp "$game" "$tmp/ravelnook"
lock="$tmp/data/ravelnook.lock"
fails=0
passes=0
check() { if eval "$2"; then passes=$((passes + 1)); else echo "FAIL: $1"; fails=$((fails + 1)); fi; }
owner() { head -n 1 "$lock" 2>/dev/null; }
# Waits up to 10 s for a shell condition.
until_true() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done; return 1; }

"$tmp/ravelnook" >"$tmp/first.log" 2>&1 &
first=$!
pids+=("$first")
check "the first copy takes the lock" 'until_true "[ \"\$(owner)\" = $first ] && [ -e \"$tmp/data/player.dat\" ]"'

timeout 10 "$tmp/ravelnook" >"$tmp/second.log" 2>&1
rc=$?
check "the second copy exits at once with 0 (got $rc; 124 means it kept running)" '[ "$rc" -eq 0 ]'
check "the first copy runs on" 'kill -0 "$first" 2>/dev/null'
check "the lock is still the first copy's" '[ "$(owner)" = "$first" ]'

kill -KILL "$first"
wait "$first" 2>/dev/null
check "a killed copy leaves its lock" '[ -e "$lock" ]'
"$tmp/ravelnook" >"$tmp/third.log" 2>&1 &
third=$!
pids+=("$third")
check "the next start takes the stale lock over" 'until_true "[ \"\$(owner)\" = $third ]"'
check "and keeps running" 'sleep 0.5; kill -0 "$third" 2>/dev/null'

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
