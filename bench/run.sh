#!/usr/bin/env bash
# Runs the benchmarks that measure the game against a baseline in the same run and prints one
# table: first frame and memory against a bare Qt window, idle cost per screen against the same
# bare window, the drag step with 18 blocks against 1 block, and the longest hold of the window
# while saving a 25 MB player.dat and while starting with a 60 MiB sample bank, against a small
# player.dat and the shipped bank.
# Usage: bench/run.sh [BUILD_DIR] [IDLE_SECONDS]   (needs an X display; starts Xvfb if none)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-10}
for program in app_firstframe bare_window app_idle bench_drag app_holds; do
  [ -x "$build/$program" ] || { echo "bench/run.sh: $build/$program is missing; build the project first" >&2; exit 2; }
done
work=$(mktemp -d)
cleanup() { [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :92 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
  export DISPLAY=:92
  sleep 1
fi

echo "first frame: 8 alternating starts of each ..." >&2
DISPLAY=$DISPLAY bash "$root/bench/first_frame.sh" "$build" 8 > "$work/first"
echo "idle: ${seconds} s on each screen ..." >&2
"$build/app_idle" "$seconds" 2>/dev/null > "$work/idle"
echo "drag step ..." >&2
"$build/bench_drag" --benchmark_filter='DragStep' --benchmark_format=csv 2>/dev/null > "$work/drag"
echo "holds of the window: 5 runs each ..." >&2
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$build/app_holds" 5 2>/dev/null > "$work/holds"

# first_frame.sh: "<label> <ms> ms <KiB> KiB" for the bare window and the game.
read -r bt br < <(awk '/^bare window/ { print $(NF-3), $(NF-1) }' "$work/first")
read -r gt gr < <(awk '/^game, title/ { print $(NF-3), $(NF-1) }' "$work/first")
# app_idle: "<screen> <ticks> <wake-ups/s>"; the first row is the bare window.
# bench_drag (csv): name,iterations,real_time,cpu_time,time_unit,...,allocs/step
drag() { awk -F, -v n="\"DragStep/$1\"" '$1 == n { print $3, $NF }' "$work/drag"; }
read -r d1 a1 < <(drag 1)
read -r d18 a18 < <(drag 18)

printf '%-28s %16s %16s %8s\n' "measure" "game" "baseline" "ratio"
printf '%-28s %13.1f ms %13.1f ms %7.2fx\n' "first frame (median of 8)" "$gt" "$bt" "$(awk -v a="$gt" -v b="$bt" 'BEGIN { print a / b }')"
# first_frame.sh: "game, title, <lang> <ms> ms <KiB> KiB" with the catalogues of that language.
awk -v bt="$bt" '/^game, title, / { printf "%-28s %13.1f ms %13.1f ms %7.2fx\n", "first frame, " $3 " catalogue", $(NF-3), bt, $(NF-3) / bt }' "$work/first"
printf '%-28s %13.1f MB %13.1f MB %7.2fx\n' "memory at first frame (RSS)" "$(awk -v a="$gr" 'BEGIN { print a / 1024 }')" \
  "$(awk -v a="$br" 'BEGIN { print a / 1024 }')" "$(awk -v a="$gr" -v b="$br" 'BEGIN { print a / b }')"
awk -v s="$seconds" 'NR == 2 { bt = $(NF-1); bw = $NF }
  NR > 2 { name = $0; sub(/[ ]+[0-9.-]+[ ]+[0-9.-]+$/, "", name)
           printf "%-28s %9s %6s/s %9s %6s/s %8s\n", "idle " s " s: " name, $(NF-1) " ticks", $NF, bt " ticks", bw, "" }' "$work/idle"
printf '%-28s %10.1f ns %3s %10.1f ns %3s %7.2fx\n' "drag step, 18 vs 1 block" "$d18" "" "$d1" "" "$(awk -v a="$d18" -v b="$d1" 'BEGIN { print a / b }')"
printf '%-28s %16s %16s\n' "allocations per drag step" "$a18" "$a1"
# app_holds: "<measure> <game ms> <baseline ms> <game's worst ms>", medians of 5 runs.
while read -r what g b worst; do
  case $what in
    save) label="hold: save, 25 MB player.dat" ;;
    start) label="hold: start, 60 MiB bank" ;;
    *) continue ;;
  esac
  printf '%-28s %13s ms %13s ms   worst %s ms\n' "$label" "$g" "$b" "$worst"
done < "$work/holds"
