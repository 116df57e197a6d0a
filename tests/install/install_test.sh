#!/usr/bin/env bash
# The installed game, as a new user meets it:
#   installs into a temporary DESTDIR with prefix /usr and checks the layout,
#   makes the whole install read-only (a read-only bind mount as root, else an unprivileged user),
#   with a fresh HOME and XDG_DATA_HOME:
#     runs the installed program and ends it with SIGTERM (exit 0, files in the player's folder),
#     creates an Explorer, wins puzzle 1 and quits (the driver, against the installed data),
#     adds the player's own Q_5.pyx, runs the installed program again and ends it with SIGTERM,
#     restarts and finds the Explorer, the footprint, the settings and quest 5,
#   and proves that nothing inside the install changed.
# Usage: install_test.sh BUILD_DIR DRIVER
set -euo pipefail

build=$1
driver=$2
id=org.example.ravelnook.Ravelnook

source "$(dirname "$0")/../harness.sh"
fail() { die "$*"; }

if [ -z "${RAVEL_INSTALL_TEST_ROOT:-}" ]; then
  work=$tmp
  # As if the game had been played in the build folder: its player files must not be installed.
  for f in player.dat curpl.dat help.dat; do
    [ -e "$build/data/$f" ] || { printf 'None,\r\n' > "$build/data/$f"; on_exit "rm -f '$build/data/$f'"; }
  done
  chmod 755 "$work"
  DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
  # The driver is copied so that an unprivileged user can run it whatever the build folder's mode.
  cp "$driver" "$work/driver"
  chmod 755 "$work/driver"

  # ---- the layout ------------------------------------------------------------------------
  root=$work/root
  for f in usr/bin/ravelnook usr/share/ravelnook/pyxdat1.dll usr/share/ravelnook/Q_1.pyx \
           usr/share/ravelnook/ravel.fsb usr/share/ravelnook/int.dat usr/share/ravelnook/int2.dat usr/share/ravelnook/daily.txt \
           usr/share/ravelnook/ui/background.png usr/share/ravelnook/ui/background@2x.png \
           usr/share/ravelnook/translations/ravelnook_de.qm \
           usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
           usr/share/man/man6/ravelnook.6 usr/share/doc/ravelnook/readme.txt usr/share/doc/ravelnook/LICENSE; do
    [ -f "$root/$f" ] || fail "missing $f"
  done
  # The manual page and the instructions in every shipped language.
  for lang in de fr es pt_BR ja ar; do
    for f in usr/share/man/$lang/man6/ravelnook.6 usr/share/doc/ravelnook/readme.$lang.txt; do
      [ -f "$root/$f" ] || fail "missing $f"
    done
  done
  for size in 16 24 32 48 64 128 256 512; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "missing icon $size"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null || echo "${size}x${size}")" = "${size}x${size}" ] ||
      fail "icon $size has the wrong size"
  done
  [ ! -e "$root/usr/lib" ] || fail "something was installed into usr/lib"
  # Only what the build made: no player files, whatever a game run left in the build folder.
  extra=$(find "$root" -name 'player.dat' -o -name 'curpl.dat' -o -name 'help.dat' -o -name '*.tmp')
  [ -z "$extra" ] || fail "player files installed: $extra"
  (cd "$root/usr/share/ravelnook" && find . -type f | sort) > "$work/shipped.txt"
  if grep -v -E '^\./(pyxdat1\.dll|Q_[0-9]+\.pyx|ravel\.fsb|int2?\.dat|daily\.txt|ui/[a-z0-9_]+(@2x)?\.png|translations/ravelnook_[a-zA-Z_]+\.qm)$' "$work/shipped.txt"; then
    fail "unexpected files in share/ravelnook"
  fi
  shipped_quests=$(grep -c '^\./Q_' "$work/shipped.txt")
  source_quests=$(find "$(dirname "$0")/../../content/quests" -mindepth 1 -maxdepth 1 -type d -name 'q*' | wc -l)
  [ "$shipped_quests" = "$source_quests" ] || fail "expected $source_quests shipped quests, found $shipped_quests"

  (cd "$root" && find . -printf '%p %m %s\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum) \
    > "$work/before.txt"

  mkdir -p "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  export RAVEL_INSTALL_TEST_ROOT=$work
  # Read-only: a bind mount in a mount namespace of our own (gone when the test ends) when we
  # may mount; otherwise the files stay root's and the game runs as nobody.
  # RAVEL_INSTALL_TEST_AS_USER=1 tries the fallback where mounting works too.
  if [ "$(id -u)" = 0 ] && [ -z "${RAVEL_INSTALL_TEST_AS_USER:-}" ] && unshare -m sh -c "mount --bind '$root' '$root' && mount -o remount,bind,ro '$root'" 2>/dev/null; then
    unshare -m sh -c "mount --bind '$root' '$root' && mount -o remount,bind,ro '$root' && RAVEL_READONLY=mount '$0' '$build' '$driver'"
  elif [ "$(id -u)" = 0 ]; then
    chown -R nobody "$work/home" "$work/runtime"
    RAVEL_READONLY=user RAVEL_AS="setpriv --reuid=nobody --regid=nogroup --clear-groups" "$0" "$build" "$driver"
  else
    chmod -R a-w "$root"
    RAVEL_READONLY=chmod "$0" "$build" "$driver"
    chmod -R u+w "$root"
  fi

  (cd "$root" && find . -printf '%p %m %s\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum) \
    > "$work/after.txt"
  diff "$work/before.txt" "$work/after.txt" || fail "the install changed"
  echo "PASS: nothing inside the install changed"
  exit 0
fi

# ---- inside: the install is read-only now ------------------------------------------------------
work=$RAVEL_INSTALL_TEST_ROOT
root=$work/root
echo "install made read-only by: $RAVEL_READONLY"
as=(${RAVEL_AS:-})
player=$work/home/xdg/ravelnook
run_env=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/home/xdg"
         QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/runtime")
if ${as[@]+"${as[@]}"} touch "$root/usr/bin/probe" 2>/dev/null; then
  fail "the install is writable"
fi

# Starts the installed program, waits until it has selected the current Explorer (it rewrites
# curpl.dat), sends SIGTERM and returns its exit status.
run_and_terminate() {
  local stamp=$work/stamp
  touch "$stamp"
  sleep 1 # file times have whole seconds on some file systems
  ${as[@]+"${as[@]}"} "${run_env[@]}" "$root/usr/bin/ravelnook" >"$work/game.log" 2>&1 &
  local pid=$!
  for _ in $(seq 200); do
    [ -f "$player/curpl.dat" ] && [ "$player/curpl.dat" -nt "$stamp" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 0.5
  kill -TERM "$pid" 2>/dev/null || true
  local status=0
  wait "$pid" || status=$?
  return "$status"
}

# 1. First start of the installed program: it makes the player's folder, private, and the files.
run_and_terminate || fail "the installed game exited with $? on SIGTERM; log: $(cat "$work/game.log")"
[ "$(stat -c %a "$player")" = 700 ] || fail "player's folder has mode $(stat -c %a "$player")"
[ "$(cat "$player/player.dat")" = $'None,\r' ] || fail "player.dat: $(cat -A "$player/player.dat")"
[ "$(cat "$player/help.dat")" = $'0,True,True,True\r' ] || fail "help.dat: $(cat -A "$player/help.dat")"
echo "PASS: the installed game keeps its files in $player and ends in order on SIGTERM"

# 2. Create an Explorer, change settings, win puzzle 1, quit.
${as[@]+"${as[@]}"} "${run_env[@]}" RAVEL_INSTALLED_BINDIR="$root/usr/bin" "$work/driver" \
  --gtest_filter='*CreateAnExplorerWinPuzzleOneAndQuit' --gtest_brief=1 || fail "playing the installed game"
grep -q '^Tester,Q1-1,' "$player/player.dat" || fail "player.dat: $(cat -A "$player/player.dat")"
[ "$(cat "$player/help.dat")" = $'1,True,False,False\r' ] || fail "help.dat: $(cat -A "$player/help.dat")"

# 3. The player's own quest pack, then the installed program again, ended by SIGTERM: it reads
#    the settings from the player's folder, writes them back and leaves the player data alone.
${as[@]+"${as[@]}"} cp "$root/usr/share/ravelnook/Q_1.pyx" "$player/Q_5.pyx"
sha_before=$(sha256sum < "$player/player.dat")
run_and_terminate || fail "the installed game exited with $? on SIGTERM"
[ "$(cat "$player/help.dat")" = $'1,True,False,False\r' ] || fail "help.dat after SIGTERM: $(cat -A "$player/help.dat")"
[ "$(sha256sum < "$player/player.dat")" = "$sha_before" ] || fail "player.dat changed"
[ "$(cat "$player/curpl.dat")" = $'1\r' ] || fail "curpl.dat: $(cat -A "$player/curpl.dat")"

# 4. Restart: the Explorer, the footprint, the settings and quest 5 are there.
${as[@]+"${as[@]}"} "${run_env[@]}" RAVEL_INSTALLED_BINDIR="$root/usr/bin" "$work/driver" \
  --gtest_filter='*FindsTheExplorer*' --gtest_brief=1 || fail "restarting the installed game"
echo "PASS: Explorer, footprint, settings and the player's quest 5 survive a restart"
