#!/usr/bin/env bash
# Fails when a file reaches past its layer: rules includes only the standard library and rules/,
# platform adds Qt Core/Gui and SDL but no widgets, and no Form1 code lives below ui/.
set -uo pipefail
cd "$(dirname "$0")/../src"
status=0
report() { # $1: what is wrong; stdin: offending lines as file:line:text
  local found
  found=$(cat)
  if [ -n "$found" ]; then
    printf 'layers: %s:\n%s\n' "$1" "$found"
    status=1
  fi
}
inc='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
at=':[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*' # the same after grep's file:line:

report "rules includes from outside the rules folder" < <(grep -rnE "${inc}\"" rules | grep -vE "${at}\"rules/")
report "rules includes Qt, SDL or X" < <(grep -rnE "${inc}<(Q|q|SDL|GL|X11|xcb)" rules)
report "platform includes from ui or testing" < <(grep -rnE "${inc}\"" platform | grep -vE "${at}\"(rules|platform)/")
report "platform includes Qt Widgets" < <(grep -rnE \
  "${inc}<(QtWidgets|QWidget>|QApplication>|QLabel>|QMainWindow>|QMessageBox>|QDialog>)" platform)
report "Form1 code outside the ui folder" < <(grep -rn 'Form1' rules platform testing)

[ $status -eq 0 ] && echo "layers: every include stays in its layer"
exit $status
