# What the program tests share; sourced. A temporary folder $tmp with a private runtime folder,
# processes listed in pids killed at the end, check NAME CONDITION counting passes and fails,
# until_true waiting up to 10 s for a condition, and finish reporting both counts.
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/run" && chmod 700 "$tmp/run"
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$tmp/run"
fails=0
passes=0
check() { if eval "$2"; then passes=$((passes + 1)); else echo "FAIL: $1"; fails=$((fails + 1)); fi; }
until_true() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done; return 1; }
finish() {
  echo "$passes passed, $fails failed"
  [ "$fails" -eq 0 ]
}
