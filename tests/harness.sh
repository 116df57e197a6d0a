# What every shell test shares; sourced. It gives:
#   $tmp        a temporary folder of the test's own, with a private runtime folder, removed at the end
#   pids+=(...) processes killed at the end; on_exit CMD: more to do at the end
#   check NAME CONDITION, pass, miss WHAT: passes and failures counted; finish reports both
#   die WHAT:   a failure that ends the test at once
#   until_true CONDITION [TENTHS]: waits for a condition, up to 10 s unless told
#   run CMD...: runs a command, its output in $out and $err (and $tmp/out, $tmp/err), its exit code in $rc
#   start_xvfb WxH: an X server of the test's own on a free display, exported as DISPLAY; its pid
#               in $xvfb_pid, its log in $tmp/xvfb.log; x_server_state says whether it still runs
#   portable_game GAME: a portable copy of the built game and its content in $tmp, no player files,
#               the help already dismissed
#   game_window, game_width: the game's visible window under that server, and its width
#   launch ARGS...: starts that copy with ARGS (pid in $game_pid) and waits for its window
#   x_unreachable PID LOG: the program PID has ended without reaching its display (Qt says so in
#               LOG before any of the game runs), so the test may start it again
tmp=$(mktemp -d)
pids=()
exits=()
cleanup() {
  local p c
  # The X server gets TERM, so it takes its lock and socket with it.
  for p in ${pids[@]+"${pids[@]}"}; do
    kill "-$([ "$p" = "${xvfb_pid:-}" ] && echo TERM || echo KILL)" "$p" 2>/dev/null
    wait "$p" 2>/dev/null
  done
  for c in ${exits[@]+"${exits[@]}"}; do eval "$c"; done
  rm -rf "$tmp"
}
trap cleanup EXIT
on_exit() { exits+=("$1"); }
mkdir -p "$tmp/run" && chmod 700 "$tmp/run"
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$tmp/run"
fails=0
passes=0
pass() { passes=$((passes + 1)); }
miss() { echo "FAIL: $*"; fails=$((fails + 1)); }
check() { if eval "$2"; then pass; else miss "$1"; fi; }
die() { echo "FAIL: $*" >&2; exit 1; }
until_true() { for _ in $(seq "${2:-100}"); do eval "$1" && return 0; sleep 0.1; done; return 1; }
run() {
  "$@" >"$tmp/out" 2>"$tmp/err"
  rc=$?
  out=$(cat "$tmp/out")
  err=$(cat "$tmp/err")
}
finish() {
  echo "$passes passed, $fails failed"
  [ "$fails" -eq 0 ]
}
start_xvfb() {
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR
  # One server starts at a time: two that pick their number at once can take each other's socket.
  # (Without the lock, say for a file of another user's, the server just starts.)
  exec 8>>/tmp/ravelnook-tests-xvfb.lock 2>/dev/null || exec 8>/dev/null
  chmod 666 /tmp/ravelnook-tests-xvfb.lock 2>/dev/null
  flock -w 60 8 2>/dev/null
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" 8>&- &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  exec 8>&-
  export DISPLAY=":$(cat "$tmp/display")"
}
portable_game() {
  cp "$1" "$tmp/ravelnook"
  cp -r "$(dirname "$1")/data" "$tmp/data"
  rm -f "$tmp/data/"{player,curpl,help}.dat "$tmp/data/ravelnook.lock" "$tmp/data/"resume-*.dat
  printf '1,True,False,True\r\n' >"$tmp/data/help.dat"
}
game_window() { xdotool search --onlyvisible --class ravelnook 2>/dev/null | head -n 1; }
game_width() { local w; w=$(game_window); [ -n "$w" ] && xwininfo -id "$w" 2>/dev/null | awk '/Width:/ {print $2}'; }
x_server_state() {
  if kill -0 "${xvfb_pid:-0}" 2>/dev/null; then echo "the X server $DISPLAY still runs"
  else echo "the X server $DISPLAY has gone:"; tail -n 5 "$tmp/xvfb.log"; fi
}
# Starts the portable game with ARGS (its log in $tmp/game.log, its process in game_pid) and waits
# for its window; a game the busy X server turned away before any of it ran is started again.
launch() {
  local try
  for try in 1 2 3; do
    "$tmp/ravelnook" "$@" >>"$tmp/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    until_true '[ -n "$(game_window)" ]' 300 && break
    x_unreachable "$game_pid" "$tmp/game.log" || die "the game did not show its window"
    wait "$game_pid" 2>/dev/null
    echo "note: the game could not reach $DISPLAY (try $try); starting it again"
  done
  [ -n "$(game_window)" ] || die "the game did not show its window"
  sleep 1
}
x_unreachable() { ! kill -0 "$1" 2>/dev/null && grep -q "could not connect to display" "$2" 2>/dev/null; }
