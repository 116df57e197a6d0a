#!/usr/bin/env bash
# The real program against what a hostile tester does around its saves, each numbered like the
# faults it once had: 1 the player's own backups beside the files, 2 a full disk until the game is
# closed, 3 the lock as machines leave it, 4 a portable folder that cannot be written, 5 links and
# modes, 6 an edit behind the game's back, 7 a file at the size limit, 8 a UTF-16 file, 9 keys with
# the help skipped.
#
# The full disk is a small tmpfs: mounted here when we may, else in a user and mount namespace of
# our own (unshare -rm), else a file size limit set on the running game (prlimit), lifted to make
# room. The part that needs an ordinary user runs as nobody (setpriv) when we are root.
# Usage: player_files.sh GAME [PART...]   (parts 1..9; all by default)
set -uo pipefail
game=$1
shift
parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(1 2 3 4 5 6 7 8 9)
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# Without mount rights, the whole test runs again inside namespaces of its own.
if [ -z "${RAVEL_IN_NAMESPACE:-}" ] && [ "$(id -u)" -ne 0 ] && unshare -rm true 2>/dev/null; then
  RAVEL_IN_NAMESPACE=1 exec unshare -rm bash "$0" "$game" "${parts[@]}"
fi

source "$(dirname "$0")/../harness.sh"
chmod 755 "$tmp"
start_xvfb 1280x1024

# An installed layout: the program in bin/, the content in share/, the player's files in
# $XDG_DATA_HOME/ravelnook.
content="$(dirname "$game")/data"
mkdir -p "$tmp/prefix/bin" "$tmp/prefix/share"
cp "$game" "$tmp/prefix/bin/ravelnook"
cp -r "$content" "$tmp/prefix/share/ravelnook"
chmod -R a+rX "$tmp/prefix"
export TMPDIR="$tmp/rescue"
mkdir -p "$TMPDIR"

# ---- the full disk
small="$tmp/small"
mkdir -p "$small"
fill_method=""
if mount -t tmpfs -o size=512k,mode=755 tmpfs "$small" 2>/dev/null; then
  fill_method="tmpfs"
  [ -n "${RAVEL_IN_NAMESPACE:-}" ] && fill_method="tmpfs in a namespace of our own (unshare -rm)"
else
  fill_method="a file size limit on the game (prlimit)"
fi
echo "full disk: $fill_method"
unmount_small() { mountpoint -q "$small" && umount "$small"; }
on_exit unmount_small

limited=""  # the game's pid whose file size is limited, without a tmpfs
fill_disk() {
  if [ "$fill_method" = "a file size limit on the game (prlimit)" ]; then
    prlimit --pid "$1" --fsize=0:unlimited
    limited=$1
  else
    dd if=/dev/zero of="$small/fill" bs=4k 2>/dev/null
    return 0
  fi
}
make_room() {
  if [ -n "$limited" ]; then
    prlimit --pid "$limited" --fsize=unlimited:unlimited
    limited=""
  else
    rm -f "$small/fill"
  fi
}

# ---- the game
game_pid=""
# The game's windows; the main one is the one at least 500 pixels high, the others are its boxes.
windows_of_game() { xdotool search --onlyvisible --pid "$game_pid" --name . 2>/dev/null; }
height() { xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -n 's/^HEIGHT=//p'; }
window() { for w in $(windows_of_game); do [ "$(height "$w")" -ge 500 ] 2>/dev/null && { echo "$w"; return; }; done; }
boxes() { local n=0; for w in $(windows_of_game); do [ "$(height "$w")" -lt 500 ] 2>/dev/null && n=$((n + 1)); done; echo $n; }
start_game() { # DATA_HOME [ARGS...]: starts the game on that folder and waits for its window
  local home=$1
  shift
  local try
  for try in 1 2 3; do
    XDG_DATA_HOME="$home" "$tmp/prefix/bin/ravelnook" "$@" >"$tmp/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    until_true '[ -n "$(window)" ]' && return 0
    # A busy machine's X server can turn a new client away; that is no fault of the game's files.
    x_unreachable "$game_pid" "$tmp/game.log" || return 0
    wait "$game_pid" 2>/dev/null
    echo "note: the game could not reach $DISPLAY (try $try); starting it again"
  done
}
await_exit() { # waits for the game to end, at most 10 s, then kills it
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  local rc=$?
  # A crash is a failure of its own, whatever the part checks next; its log says why.
  case $rc in
    134 | 135 | 136 | 139)
      check "the game ended without a crash (signal $((rc - 128)))" false
      tail -n 20 "$tmp/game.log"
      # A game that cannot reach its display aborts too; say whether the display was there.
      x_server_state
      ;;
  esac
}
stop_game() { # SIGNAL: ends the game and waits for it
  kill "-$1" "$game_pid" 2>/dev/null
  await_exit
}
keys() { # KEY...: typed into the game's window as a player types
  xdotool windowfocus --sync "$(window)" 2>/dev/null
  for k in "$@"; do xdotool key "$k"; sleep 0.2; done
}
click() { xdotool mousemove --window "$(window)" "$1" "$2" click 1; sleep 0.3; }
# Types a name and presses Create on the title screen.
create() {
  click 240 439
  xdotool type --delay 20 "$1"
  click 344 439
}
press_in_box() { # KEY: to the newest message box
  local box=""
  for w in $(windows_of_game); do [ "$(height "$w")" -lt 500 ] 2>/dev/null && box=$w; done
  [ -n "$box" ] || return 1
  # No window manager here: the box gets the focus directly.
  xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key "$1"
  sleep 0.3
}
ago() { touch -d '2 hours ago' "$@"; }

run_part() { for p in "${parts[@]}"; do [ "$p" = "$1" ] && return 0; done; return 1; }

# ---- 1: the start-up clean-up removes only the game's own temporary files
if run_part 1; then
  home="$tmp/p1"
  mkdir -p "$home/ravelnook"
  printf 'None,\r\nAnna,\r\n' >"$home/ravelnook/player.dat"
  backups=(player.dat.backup player.dat.old001 player.dat.anna01 help.dat.backup curpl.dat.backup)
  for b in "${backups[@]}"; do echo "mine" >"$home/ravelnook/$b"; done
  echo torn >"$home/ravelnook/.player.dat.ravelnook-save-Ab12Cd"
  ago "$home/ravelnook/"*.*
  ago "$home/ravelnook/.player.dat.ravelnook-save-Ab12Cd"
  start_game "$home"
  stop_game TERM
  for b in "${backups[@]}"; do check "1: the player's $b is kept" "[ \"\$(cat '$home/ravelnook/$b')\" = mine ]"; done
  check "1: the game's own stale temporary file goes" "[ ! -e '$home/ravelnook/.player.dat.ravelnook-save-Ab12Cd' ]"
fi

# ---- 2: progress that could not be saved on a full disk is saved at the close
if run_part 2; then
  for how in TERM HUP quit restart; do
    folder="$small/ravelnook"
    rm -rf "$folder" "$small/fill"
    mkdir -p "$folder"
    printf 'None,\r\nAnna,\r\n' >"$folder/player.dat"
    printf '1\r\n' >"$folder/curpl.dat"
    printf '1,True,False,True\r\n' >"$folder/help.dat"
    start_game "$small"
    fill_disk "$game_pid"
    create "Zed"
    check "2 ($how): the full disk is said" 'until_true "[ \$(boxes) -ge 1 ]"'
    press_in_box Return
    check "2 ($how): nothing torn meanwhile" "[ \"\$(cat '$folder/player.dat')\" = \"\$(printf 'None,\r\nAnna,\r\n')\" ]"
    make_room
    case $how in
      TERM | HUP) stop_game "$how" ;;
      quit)
        keys ctrl+q
        until_true "[ \$(boxes) -ge 1 ]"
        press_in_box Return # "Do you really want to Quit?" Yes
        await_exit
        ;;
      restart)
        # Settings > Window Size > Large, by keyboard: the game starts again in the same process.
        keys alt+s Up Right Down Return
        until_true "tr '\0' ' ' <'/proc/$game_pid/cmdline' | grep -q -- --resume="
        until_true '[ -n "$(window)" ]'
        ;;
    esac
    check "2 ($how): the new Explorer reached the disk" "grep -q '^Zed,' '$folder/player.dat'"
    check "2 ($how): and is current" "[ \"\$(cat '$folder/curpl.dat')\" = \"\$(printf '2\r\n')\" ]"
    [ "$how" = restart ] && stop_game TERM
  done

  # Still full at a signal: nobody to ask, so a copy goes where there is room, and is named.
  folder="$small/ravelnook"
  rm -rf "$folder" "$small/fill" "$TMPDIR"/*
  mkdir -p "$folder"
  printf 'None,\r\n' >"$folder/player.dat"
  start_game "$small"
  fill_disk "$game_pid"
  create "Kept"
  until_true "[ \$(boxes) -ge 1 ]"
  press_in_box Return
  stop_game TERM
  make_room
  check "2: a signal on a full disk leaves a copy" "grep -q '^Kept,' '$TMPDIR'/ravelnook-unsaved-*/player.dat"
  check "2: and says where" "grep -q 'a copy is in $TMPDIR/ravelnook-unsaved-' '$tmp/game.log'"
fi

# ---- 3: the lock as crashes, power cuts and moved folders leave it
if run_part 3; then
  home="$tmp/p3"
  lock="$home/ravelnook/ravelnook.lock"
  variants=(empty garbage otherhost folder fifo)
  for v in "${variants[@]}"; do
    rm -rf "$home"
    mkdir -p "$home/ravelnook"
    case $v in
      empty) : >"$lock" ;;
      garbage) printf '\x01\x02zz\n\n' >"$lock" ;;
      otherhost) printf '1\nravelnook\nsomewhere-else\n' >"$lock" ;;
      folder) mkdir "$lock" ;;
      fifo) mkfifo "$lock" ;;
    esac
    # A lock that blocked would keep the window from ever showing.
    XDG_DATA_HOME="$home" "$tmp/prefix/bin/ravelnook" >"$tmp/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    check "3 ($v): the game starts and plays" 'until_true "[ -e \"$home/ravelnook/player.dat\" ] && [ -n \"\$(window)\" ]"'
    case $v in
      folder | fifo) check "3 ($v): and says what is wrong with the lock" "grep -q 'not the game.s lock file' '$tmp/game.log'" ;;
      *) check "3 ($v): taken over" "[ \"\$(head -n 1 '$lock')\" = $game_pid ]" ;;
    esac
    XDG_DATA_HOME="$home" timeout 10 "$tmp/prefix/bin/ravelnook" >/dev/null 2>&1
    second=$?
    check "3 ($v): a second copy still stays out (status $second)" '[ $second -eq 0 ] && kill -0 $game_pid'
    stop_game TERM
  done

  # A full disk at start: the lock file cannot be written, and still keeps the second copy out;
  # nothing changed, so nothing is said about curpl.dat.
  folder="$small/ravelnook"
  rm -rf "$folder" "$small/fill"
  mkdir -p "$folder"
  printf 'None,\r\nAnna,\r\n' >"$folder/player.dat"
  printf '1\r\n' >"$folder/curpl.dat"
  printf '1,True,False,True\r\n' >"$folder/help.dat"
  if [ "$fill_method" != "a file size limit on the game (prlimit)" ]; then
    fill_disk
    start_game "$small"
    sleep 1
    check "3 (full disk): nothing unchanged is reported" '[ "$(boxes)" -eq 0 ]'
    first=$game_pid
    XDG_DATA_HOME="$small" timeout 10 "$tmp/prefix/bin/ravelnook" >"$tmp/second.log" 2>&1
    second=$?
    check "3 (full disk): a second copy stays out (status $second)" '[ $second -eq 0 ] && kill -0 $first'
    stop_game TERM
    make_room
  fi
fi

# ---- 4: a portable folder holding Explorers that cannot be written
if run_part 4; then
  if [ "$(id -u)" -eq 0 ] && [ -z "${RAVEL_IN_NAMESPACE:-}" ] && setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  elif [ "$(id -u)" -ne 0 ]; then
    as_player=()
  else
    as_player=(skip)
  fi
  if [ "${as_player[0]:-}" = skip ]; then
    echo "SKIP 4: no ordinary user to run as"
  else
    portable="$tmp/p4"
    mkdir -p "$portable/data" "$portable/home"
    cp "$game" "$portable/ravelnook"
    cp -r "$content"/. "$portable/data/"
    printf 'None,Q1-1;9;9,\r\nAnna,Q1-1,\r\n' >"$portable/data/player.dat"
    printf '1\r\n' >"$portable/data/curpl.dat"
    printf '1,True,False,True\r\n' >"$portable/data/help.dat"
    chmod -R a+rX "$portable"
    chmod 755 "$portable/data"
    [ ${#as_player[@]} -gt 0 ] && chown nobody "$portable/home"
    [ ${#as_player[@]} -eq 0 ] && chmod 555 "$portable/data"
    mkdir -p "$tmp/run-player"
    [ ${#as_player[@]} -gt 0 ] && chown nobody "$tmp/run-player"
    chmod 700 "$tmp/run-player"
    run_portable() { # starts it and waits for its question, starting again as start_game does
      local try
      for try in 1 2 3; do
        "${as_player[@]}" env -u XDG_DATA_HOME HOME="$portable/home" SDL_AUDIODRIVER=dummy \
          XDG_RUNTIME_DIR="$tmp/run-player" DISPLAY="$DISPLAY" "$portable/ravelnook" >"$tmp/game.log" 2>&1 &
        game_pid=$!
        pids+=("$game_pid")
        until_true '[ $(boxes) -ge 1 ] || x_unreachable "$game_pid" "$tmp/game.log"' && ! x_unreachable "$game_pid" "$tmp/game.log" && return 0
        x_unreachable "$game_pid" "$tmp/game.log" || return 0
        wait "$game_pid" 2>/dev/null
        echo "note: the game could not reach $DISPLAY (try $try); starting it again"
      done
    }
    run_portable
    check "4: the player is asked before anything is hidden" 'until_true "[ \$(boxes) -ge 1 ] && [ -z \"\$(window)\" ]"'
    press_in_box Return # Copy and play there
    home_files="$portable/home/.local/share/ravelnook"
    check "4: the Explorers are copied home" "until_true \"grep -q '^Anna,Q1-1,' '$home_files/player.dat'\""
    check "4: with the current one" "[ \"\$(cat '$home_files/curpl.dat')\" = \"\$(printf '1\r\n')\" ]"
    stop_game TERM
    # Played on in the home folder; then the portable folder can be written again.
    printf 'Ben,\r\n' >>"$home_files/player.dat"
    [ ${#as_player[@]} -gt 0 ] && chown -R nobody "$portable/data" || chmod 755 "$portable/data"
    run_portable
    check "4: the progress is offered back" 'until_true "[ \$(boxes) -ge 1 ] && [ -z \"\$(window)\" ]"'
    press_in_box Return # Bring it back
    check "4: and is back in the portable folder" "until_true \"grep -q '^Ben,' '$portable/data/player.dat'\""
    check "4: nothing of it lost" "grep -q '^Anna,Q1-1,' '$portable/data/player.dat'"
    stop_game TERM
  fi
fi

# ---- 5: links and modes
if run_part 5; then
  home="$tmp/p5"
  mkdir -p "$home/ravelnook" "$home/sync"
  printf 'None,\r\nAnna,\r\n' >"$home/sync/progress.dat"
  chmod 600 "$home/sync/progress.dat"
  ln -s ../sync/progress.dat "$home/ravelnook/player.dat"
  printf '1,True,False,True\r\n' >"$home/ravelnook/help.dat"
  chmod 444 "$home/ravelnook/help.dat"
  start_game "$home"
  create "Zed"
  keys alt+s Right Down Return # Settings > Timer > Hide
  stop_game TERM
  check "5: the setting was written" "! grep -q '^1,True,False,True' '$home/ravelnook/help.dat'"
  check "5: the link stays a link" "[ -L '$home/ravelnook/player.dat' ]"
  check "5: its target got the progress" "grep -q '^Zed,' '$home/sync/progress.dat'"
  check "5: the target's mode is kept" "[ \"\$(stat -c %a '$home/sync/progress.dat')\" = 600 ]"
  check "5: a read-only settings file keeps its mode" "[ \"\$(stat -c %a '$home/ravelnook/help.dat')\" = 444 ]"
fi

# ---- 6: an edit behind the game's back, of the same size and with its time put back
if run_part 6; then
  home="$tmp/p6"
  mkdir -p "$home/ravelnook"
  printf 'None,\r\nAnna,\r\nBen,\r\nCleo,\r\n' >"$home/ravelnook/player.dat"
  printf '3\r\n' >"$home/ravelnook/curpl.dat"
  start_game "$home"
  cp -p "$home/ravelnook/player.dat" "$tmp/stamp"
  printf 'None,\r\nAnna,\r\nBen,\r\nCleX,\r\n' >"$home/ravelnook/player.dat"
  touch -r "$tmp/stamp" "$home/ravelnook/player.dat"
  create "Dora"
  stop_game TERM
  check "6: the edit is kept" "grep -q '^CleX,' '$home/ravelnook/player.dat' && ! grep -q '^Cleo,' '$home/ravelnook/player.dat'"
  check "6: and the new Explorer added" "grep -q '^Dora,' '$home/ravelnook/player.dat'"
  check "6: who is current" "[ \"\$(cat '$home/ravelnook/curpl.dat')\" = \"\$(printf '4\r\n')\" ]"
fi

# ---- 7: a file just under the size limit is never grown past it
if run_part 7; then
  home="$tmp/p7"
  mkdir -p "$home/ravelnook"
  limit=$((64 * 1024 * 1024))
  {
    printf 'None,\r\nAnna,'
    head -c $((limit - 3 - 15)) /dev/zero | tr '\0' 'x'
    printf ',\r\n'
  } >"$home/ravelnook/player.dat"
  size_before=$(stat -c %s "$home/ravelnook/player.dat")
  start_game "$home"
  check "7: the near limit is said at start" 'until_true "[ \$(boxes) -ge 1 ]"'
  press_in_box Return
  create "Zed"
  check "7: the refused save is said" 'until_true "[ \$(boxes) -ge 1 ]"'
  press_in_box Return
  # What the next start would refuse as too large never reaches the disk.
  check "7: the file did not grow past what the game reads" "[ \$(stat -c %s '$home/ravelnook/player.dat') -eq $size_before ] && [ $size_before -le $limit ]"
  stop_game KILL
fi

# ---- 8: a UTF-16 player file is said and kept
if run_part 8; then
  home="$tmp/p8"
  mkdir -p "$home/ravelnook"
  printf '\xff\xfeN\0o\0n\0e\0,\0\r\0\n\0A\0n\0n\0a\0,\0\r\0\n\0' >"$home/ravelnook/player.dat"
  cp "$home/ravelnook/player.dat" "$tmp/utf16"
  start_game "$home"
  check "8: it is said" 'until_true "[ \$(boxes) -ge 1 ]"'
  press_in_box Return
  create "Zed"
  stop_game TERM
  check "8: and kept as it was" "cmp -s '$tmp/utf16' '$home/ravelnook/player.dat'"
fi

# ---- 9: with the help skipped, keys meant for the board never reach the buttons
if run_part 9; then
  home="$tmp/p9"
  mkdir -p "$home/ravelnook"
  printf '1,True,False,True\r\n' >"$home/ravelnook/help.dat"
  start_game "$home"
  click 318 493 # Play
  click 175 255 # quest 1
  click 65 60   # puzzle 1
  sleep 2       # the build-up
  for _ in $(seq 8); do keys Tab space; done
  stop_game TERM
  check "9: the help setting is untouched" "[ \"\$(cut -c1 '$home/ravelnook/help.dat')\" = 1 ]"
fi

finish
