#!/usr/bin/env bash
# Takes the metainfo's screenshots from the real game under Xvfb into content/screenshots/:
# a copy of the built game in a temporary folder (portable, with a few solved puzzles), driven
# with xdotool, captured with ImageMagick's import. Needs a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=content/screenshots
mkdir -p "$out"
work=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/game"
cp build/ravelnook "$work/game/"
cp -r build/data "$work/game/data"
rm -f "$work/game/data/"{player,curpl,help}.dat
# Mira has solved the first three puzzles of quest 1; the help page is switched off.
printf 'None,Q1-1;42;12,Q1-2;65;15,Q1-3;91;18,\r\nMira,Q1-1,Q1-2,Q1-3,\r\n' > "$work/game/data/player.dat"
printf '1\r\n' > "$work/game/data/curpl.dat"
printf '1,True,True,True\r\n' > "$work/game/data/help.dat"

display=:${SCREENSHOT_DISPLAY:-47}
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display SDL_AUDIODRIVER=dummy
sleep 1
"$work/game/ravelnook" >/dev/null 2>&1 &
game=$!
win=$(xdotool search --sync --onlyvisible --name '^Ravelnook$' | head -1)
sleep 2
# The window is 399 x 500 below its menu bar.
menu=$(( $(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p') - 500 ))
click() { xdotool mousemove --window "$win" "$1" $(( $2 + menu )) click 1; sleep "${3:-1}"; }
shot() { import -window "$win" "$work/$1.png"; convert "$work/$1.png" -strip "$out/$1.png"; }

shot title
click 319 474        # Play
click 175 245        # quest 1
shot map
click 235 300 5      # step 8, built up
click 330 270        # the how-to-play plaque, dismissed
shot puzzle
echo "screenshots in $out: $(cd "$out" && ls)"
