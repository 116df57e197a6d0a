#!/usr/bin/env bash
# Fails when a source reaches past its layer. The compiler already stops a library from including
# a higher layer's headers (each library sees only its own include root, src/CMakeLists.txt); this
# catches what a compiler cannot:
#   - macro includes, ".." paths, and the game's own headers included in angle brackets;
#   - which of the game's layers each folder may include: src/, tools/ (ravelart also platform/art/),
#     tests/, bench/, fuzz/;
#   - Qt modules: none in rules, testing, ravelpack and ravelpack-mpi; no Qt Widgets in platform and ravelart;
#     Qt Core alone in the tests of the rules and platform layers' own code;
#   - Form1 code outside the ui folder.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
report() { # $1: what is wrong; stdin: offending lines as file:line:text
  local found
  found=$(cat)
  if [ -n "$found" ]; then
    printf 'layers: %s:\n%s\n' "$1" "$found"
    status=1
  fi
}
# The C++ sources under the given folders or files (missing ones are skipped).
sources() {
  local p
  for p in "$@"; do
    [ -e "$p" ] && find "$p" -type f \( -name '*.cpp' -o -name '*.h' \)
  done | sort
}
# grep over the sources, quiet when there are none.
search() { # $1: extended regex; the rest: folders or files
  local re=$1
  shift
  local files
  files=$(sources "$@")
  [ -n "$files" ] && grep -HnE "$re" $files
  return 0
}
inc='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
ours='(rules|platform|ui|testing)'
everything=(src tools tests bench fuzz)

# Every include names its file: a macro include hides what is included.
report "an include that names no file" < <(search "${inc}[^\"<[:space:]]" "${everything[@]}")
# No climbing out of a folder: the include roots are the only way between layers.
report "an include through a .. path" < <(search "${inc}[\"<][^\">]*\.\." "${everything[@]}")
# The game's own headers in quotes only, so they are found the way the layers are set up.
report "the game's own header in angle brackets" < <(search "${inc}<${ours}/" "${everything[@]}")

# Which layers a folder may include: $1 the layers allowed (a regex), the rest the folders.
allowed() {
  local layers=$1
  shift
  search "${inc}\"${ours}/" "$@" | grep -vE ":[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*\"(${layers})/"
}
report "rules includes from outside the rules folder" < <(allowed 'rules' src/rules)
report "platform includes from ui or testing" < <(allowed 'rules|platform' src/platform)
report "testing includes from platform or ui" < <(allowed 'rules|testing' src/testing)
# The art tool letters with the kit it shares with the game (platform/art), and with nothing else above.
other_tools=$(find tools -mindepth 1 -maxdepth 1 ! -name ravelart 2>/dev/null)
report "ravelpack, ravelart or ravelsynth includes more than the rules" < <(allowed 'rules' $other_tools
  allowed 'rules|platform/art' tools/ravelart)
report "tests of the rules include a higher layer" < <(allowed 'rules|testing' tests/rules)
report "tests of the platform include the window" < <(allowed 'rules|platform|testing' tests/platform tests/audio tests/content)
report "fuzz targets include the window" < <(allowed 'rules|platform' fuzz)
bench_rules=$(ls bench/bench_*.cpp 2>/dev/null | grep -vE 'bench_(pack_pictures|drag)\.cpp$')
report "benchmarks of the rules include a higher layer" < <(allowed 'rules' $bench_rules)
report "the pack pictures' benchmark includes the window" < <(allowed 'rules|platform' bench/bench_pack_pictures.cpp)
report "the drag benchmark includes more than the board's geometry" < <(search "${inc}\"${ours}/" bench/bench_drag.cpp |
  grep -vE "\"(rules/|ui/puzzle/BoardGeometry\.h)")

# Qt modules by folder.
qt=/usr/include/x86_64-linux-gnu/qt6
module_headers() { # $1: a Qt module; its class headers as an alternation
  if [ -d "$qt/$1" ]; then
    ls "$qt/$1" | grep -E '^Q[A-Za-z0-9]+$' | paste -sd'|'
  else
    # Without Qt's headers, the ones the game uses.
    case $1 in
    QtWidgets) echo 'QWidget|QApplication|QMainWindow|QLabel|QPushButton|QCheckBox|QComboBox|QLineEdit|QMessageBox|QDialog|QMenu|QMenuBar|QAction|QGroupBox|QLayout|QAbstractButton' ;;
    QtGui) echo 'QImage|QPixmap|QPainter|QColor|QFont|QIcon|QScreen|QWindow|QGuiApplication|QKeyEvent|QMouseEvent' ;;
    esac
  fi
}
widgets=$(module_headers QtWidgets)
gui=$(module_headers QtGui)
report "rules, testing or ravelpack includes Qt, SDL or X" < <(search "${inc}<(Q|q|SDL|GL|X11|xcb)" src/rules src/testing tools/ravelpack tools/ravelpack-mpi)
report "platform or ravelart includes Qt Widgets" < <(search "${inc}<(QtWidgets/|(${widgets})>)" src/platform tools/ravelart)
report "tests of the rules use more of Qt than Qt Core" < <(search "${inc}<(QtWidgets/|QtGui/|(${widgets}|${gui})>)" tests/rules)

report "Form1 code outside the ui folder" < <(search 'Form1' src/rules src/platform src/testing)

[ $status -eq 0 ] && echo "layers: every include stays in its layer"
exit $status
