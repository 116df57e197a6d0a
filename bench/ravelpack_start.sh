#!/usr/bin/env bash
# Start-up cost of the pack tool: `ravelpack solve` of the hardest shipped puzzle against a C
# program that does nothing, run alternately in one session. Prints both medians and the ratio.
# Usage: bench/ravelpack_start.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'int main(void) { return 0; }\n' > "$work/nothing.c"
cc -O2 -o "$work/nothing" "$work/nothing.c"

# The shipped record with the most minimum moves.
hardest=$(cat "$root"/content/quests/q*/puzzles.txt | grep -v '^#' | awk -F, 'NF > 3 { print $2 "\t" $0 }' |
          sort -n | tail -1 | cut -f2)

elapsed_us() {
  local t0=$EPOCHREALTIME
  "$@" > /dev/null
  local t1=$EPOCHREALTIME
  echo $(( (${t1/./} - ${t0/./}) ))
}
median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

: > "$work/a"; : > "$work/b"
for ((i = 0; i < runs; i++)); do
  elapsed_us "$work/nothing" >> "$work/a"
  elapsed_us "$build/ravelpack" solve "$hardest" >> "$work/b"
done
a=$(median < "$work/a"); b=$(median < "$work/b")
echo "puzzle:                 $hardest"
echo "C program doing nothing: ${a} us (median of $runs)"
echo "ravelpack solve:         ${b} us (median of $runs)"
awk -v a="$a" -v b="$b" 'BEGIN { printf "ratio:                   %.2f\n", b / a }'
