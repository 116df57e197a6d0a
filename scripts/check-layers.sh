#!/usr/bin/env bash
# Fails when a file reaches past its layer: rules includes only the standard library and rules/,
# platform adds Qt Core/Gui and SDL but no widgets, and no Form1 code lives below ui/.
set -uo pipefail
cd "$(dirname "$0")/../src"
status=0
fail() { echo "layers: $*"; status=1; }

while IFS= read -r line; do
  file=${line%%:*}
  inc=$(sed -E 's/.*#include[[:space:]]*([<"][^>"]+[>"]).*/\1/' <<<"$line")
  case "$inc" in
    \"rules/*) ;;
    \"*) fail "$file includes $inc from outside the rules folder" ;;
    \<Q*|\<q*|\<SDL*|\<GL*|\<X11*) fail "$file includes $inc" ;;
  esac
done < <(grep -rHn '^[[:space:]]*#[[:space:]]*include' rules)

while IFS= read -r line; do
  file=${line%%:*}
  inc=$(sed -E 's/.*#include[[:space:]]*([<"][^>"]+[>"]).*/\1/' <<<"$line")
  case "$inc" in
    \"rules/*|\"platform/*) ;;
    \"*) fail "$file includes $inc from the ui or testing folders" ;;
    \<QtWidgets*|\<QWidget\>|\<QApplication\>|\<QLabel\>|\<QMainWindow\>|\<QMessageBox\>) fail "$file includes $inc" ;;
  esac
done < <(grep -rHn '^[[:space:]]*#[[:space:]]*include' platform)

if grep -rln 'Form1' rules platform testing; then
  fail "Form1 code outside the ui folder (files above)"
fi
[ $status -eq 0 ] && echo "layers: every include stays in its layer"
exit $status
