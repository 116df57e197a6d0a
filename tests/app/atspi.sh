#!/usr/bin/env bash
# The game as a screen reader meets it over AT-SPI under an X server: on the title and on a puzzle,
# every node shown has a name, none is an internal element name, and the controls are there.
# Runs on a session bus of its own, which ends with the test and takes the accessibility bus with it.
set -uo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || [ -x "$tool" ] || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

if [ "${RAVEL_ATSPI_INNER:-}" != 1 ]; then
  export RAVEL_ATSPI_INNER=1
  dbus-run-session -- bash "$0" "$@" 2>&1 | grep --line-buffered -v -e "fd limit" -e "Activat" -e "SpiRegistry"
  exit "${PIPESTATUS[0]}"
fi

source "$here/../harness.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_xvfb 1024x768
portable_game "$game"

# One screen: the game started with ARGS, its tree walked for the names given.
screen() {
  local what=$1 args=$2
  shift 2
  local pid try ok=false
  for try in 1 2 3; do
    "$tmp/ravelnook" $args >"$tmp/game.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    timeout 25 /usr/bin/python3 "$here/atspi_tree.py" "$@" >"$tmp/walk" 2>&1 && { ok=true; break; }
    # A busy machine's X server can turn a new client away before any of the game runs.
    x_unreachable "$pid" "$tmp/game.log" || break
    wait "$pid" 2>/dev/null
    echo "note: the game could not reach $DISPLAY (try $try); starting it again"
  done
  if $ok; then
    pass
  else
    miss "$what: $(cat "$tmp/walk")"
    tail -n 20 "$tmp/game.log"
    x_server_state
  fi
  kill -TERM "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

screen "the title" "" "Play" "New Explorer name" "Create" "Delete"
screen "a puzzle" "--resume=puzzle,0,1,1" "Explorer block" "Exit, " "Board" "New Quest" "To Map" "Moves"

finish
