#!/usr/bin/env bash
# Fails when a file reaches past its layer: rules includes only the standard library and rules/,
# platform adds Qt Core/Gui and SDL but no widgets, and no Form1 code lives below ui/.
set -uo pipefail
cd "$(dirname "$0")/../src"
status=0
report() { # $1: what is wrong; stdin: offending lines
  local found
  found=$(cat)
  if [ -n "$found" ]; then
    echo "layers: $1:"
    echo "$found"
    status=1
  fi
}
inc='^[[:space:]]*#[[:space:]]*include[[:space:]]*'

grep -rnE "${inc}\"" rules | grep -vE "${inc}\"rules/" | report "rules includes from outside the rules folder"
grep -rnE "${inc}<(Q|q|SDL|GL|X11|xcb)" rules | report "rules includes Qt, SDL or X"
grep -rnE "${inc}\"" platform | grep -vE "${inc}\"(rules|platform)/" | report "platform includes from ui or testing"
grep -rnE "${inc}<(QtWidgets|QWidget>|QApplication>|QLabel>|QMainWindow>|QMessageBox>|QDialog>)" platform |
  report "platform includes Qt Widgets"
grep -rn 'Form1' rules platform testing | report "Form1 code outside the ui folder"

[ $status -eq 0 ] && echo "layers: every include stays in its layer"
exit $status
