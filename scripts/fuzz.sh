#!/usr/bin/env bash
# Runs each libFuzzer target for the given number of seconds (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DRAVEL_FUZZ=ON -DRAVEL_WERROR=ON \
  -DRAVEL_BUILD_GUI=OFF -DRAVEL_BUILD_CONTENT=OFF -DRAVEL_BUILD_TESTS=OFF -DRAVEL_BUILD_BENCH=OFF
shopt -s nullglob
targets=()
for src in fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build build-fuzz --target "${targets[@]}"
for name in "${targets[@]}"; do
  fuzzer="build-fuzz/$name"
  corpus=$(mktemp -d)
  seeds=()
  [ -d "fuzz/seeds/${name#fuzz_}" ] && seeds=("fuzz/seeds/${name#fuzz_}")
  echo "== $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    "$corpus" "${seeds[@]}" 2>&1 | tail -n 25
  rm -rf "$corpus"
done
