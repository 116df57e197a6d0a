#!/usr/bin/env bash
# check_layers_catches.sh CHECK_SCRIPT: the layer check, run over a small tree of its own, passes the
# includes each layer may make and refuses each way of reaching past a layer.
set -u
script=$1
source "$(dirname "$0")/../harness.sh"
tree=$tmp/tree
mkdir -p "$tree/scripts"
cp "$script" "$tree/scripts/check-layers.sh"
for d in src/rules/game src/platform/app src/testing src/ui/app tools/ravelpack tools/ravelpack-mpi \
  tools/ravelart tests/rules tests/platform tests/ui bench fuzz; do
  mkdir -p "$tree/$d"
done
# What each place may include.
printf '#include "rules/game/GameModel.h"\n#include <vector>\n' >"$tree/src/rules/game/GameModel.cpp"
printf '#include "rules/game/GameModel.h"\n#include <QImage>\n' >"$tree/src/platform/app/Art.cpp"
printf '#include "platform/app/Art.h"\n#include "ui/app/Form1.h"\n#include <QWidget>\n' >"$tree/src/ui/app/Form1.cpp"
printf '#include "rules/game/GameModel.h"\n' >"$tree/src/testing/Fixture.cpp"
printf '#include "rules/puzzle/Solver.h"\n' >"$tree/tools/ravelpack/main.cpp"
printf '#include "rules/packs/QuestPackLayout.h"\n#include "platform/art/ArtText.h"\n' >"$tree/tools/ravelart/main.cpp"
printf '#include "rules/game/GameModel.h"\n#include "testing/Fixture.h"\n#include <QString>\n' >"$tree/tests/rules/GameModelTest.cpp"
printf '#include "ui/app/Form1.h"\n' >"$tree/tests/ui/GameTest.cpp"
printf '#include "rules/puzzle/Solver.h"\n' >"$tree/bench/bench_solver.cpp"
printf '#include "platform/packs/cResDll.h"\n' >"$tree/fuzz/fuzz_pack.cpp"

"$tree/scripts/check-layers.sh" >"$tmp/clean.out" 2>&1
check "includes within their layers pass" '[ $? -eq 0 ]' || cat "$tmp/clean.out"

# FILE|LINE|what the check must say
cases=(
  'src/rules/game/Bad.cpp|#include <ui/app/Form1.h>|angle brackets'
  'src/rules/game/Bad.cpp|#include "../../ui/app/Form1.h"|.. path'
  'src/platform/app/Bad.cpp|#include "../rules/game/GameModel.h"|.. path'
  'src/rules/game/Bad.cpp|#define WINDOW "ui/app/Form1.h"\n#include WINDOW|names no file'
  'src/rules/game/Bad.cpp|#include "ui/app/Form1.h"|rules includes from outside'
  'src/rules/game/Bad.cpp|#include "testing/Fixture.h"|rules includes from outside'
  'src/rules/game/Bad.cpp|#include <QString>|includes Qt'
  'src/rules/game/Bad.cpp|  #  include <SDL2/SDL.h>|includes Qt, SDL'
  'src/rules/game/Bad.cpp|void f(Form1&);|Form1 code outside'
  'src/platform/app/Bad.cpp|#include <QWidget>|Qt Widgets'
  'src/platform/app/Bad.cpp|#include <QtWidgets/QLabel>|Qt Widgets'
  'src/platform/app/Bad.cpp|#include "ui/app/Form1.h"|platform includes from ui'
  'src/testing/Bad.cpp|#include "platform/app/Art.h"|testing includes from platform'
  'tools/ravelpack/Bad.cpp|#include "ui/app/Form1.h"|ravelpack, ravelart'
  'tools/ravelpack-mpi/Bad.cpp|#include "platform/app/Art.h"|ravelpack, ravelart'
  'tools/ravelpack-mpi/Bad.cpp|#include <QString>|includes Qt'
  'tools/ravelart/Bad.cpp|#include <QWidget>|Qt Widgets'
  'tools/ravelart/Bad.cpp|#include "platform/app/Art.h"|ravelpack, ravelart'
  'tools/ravelpack/Bad.cpp|#include "platform/art/ArtText.h"|ravelpack, ravelart'
  'tests/rules/Bad.cpp|#include "platform/app/Art.h"|tests of the rules include'
  'tests/rules/Bad.cpp|#include <QImage>|more of Qt than Qt Core'
  'tests/platform/Bad.cpp|#include "ui/app/Form1.h"|tests of the platform'
  'tests/ui/Bad.cpp|#include "../../src/ui/app/Form1.h"|.. path'
  'bench/bench_solver.cpp|#include "platform/app/Art.h"|benchmarks of the rules'
  'fuzz/fuzz_bad.cpp|#include "ui/app/Form1.h"|fuzz targets include the window'
)
# Every bad file planted at once (one run of the check), each in a file of its own; then each
# must be named under the report that says what is wrong with it.
i=0
for c in "${cases[@]}"; do
  IFS='|' read -r file line says <<<"$c"
  file=${file%.cpp}$i.cpp
  printf "$line\n" >"$tree/$file"
  i=$((i + 1))
done
"$tree/scripts/check-layers.sh" >"$tmp/out" 2>&1
check "the check fails" '[ $? -ne 0 ]'
# "report<TAB>file" for every offending line.
awk '/^layers: / { what = $0; next } { split($0, f, ":"); print what "\t" f[1] }' "$tmp/out" >"$tmp/found"
i=0
for c in "${cases[@]}"; do
  IFS='|' read -r file line says <<<"$c"
  file=${file%.cpp}$i.cpp
  check "$file: $line is refused" 'grep -F -- "$says" "$tmp/found" | grep -qF -- "	$file"' ||
    grep -F -- "$file" "$tmp/found" | sed 's/^/    found: /'
  i=$((i + 1))
done
finish
