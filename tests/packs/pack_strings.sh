#!/usr/bin/env bash
# ravelpack strings and check from the outside: a quest pack's strings listed, set and read from a
# file language by language, and the languages of a pack that differ in what they hold reported.
set -uo pipefail
rp=$1
source "$(dirname "$0")/../harness.sh"

good='1,2,17,20-12,13-3'
printf 'string 1 %s\nstring 2 Jungle Ruins\nstring 100 1\n' "$good" >"$tmp/q.txt"
run "$rp" build "$tmp/q.txt" -o "$tmp/q.pyx"
check "build: $err" '[ "$rc" -eq 0 ]'

run "$rp" strings "$tmp/q.pyx"
check "English list: $out" '[ "$out" = "en 1 $good
en 2 Jungle Ruins
en 100 1" ]'

# A new language starts as a copy of English, so it holds every string; only its title differs.
run "$rp" strings "$tmp/q.pyx" --lang de --set 2=Dschungelruinen
check "set German: $err" '[ "$rc" -eq 0 ]'
run "$rp" strings "$tmp/q.pyx" --lang de
check "German list: $out" '[ "$out" = "de 1 $good
de 2 Dschungelruinen
de 100 1" ]'
run "$rp" string "$tmp/q.pyx" 2
check "English title kept: $out" '[ "$out" = "Jungle Ruins" ]'
run "$rp" check "$tmp/q.pyx"
check "two languages pass check: $out" '[ "$rc" -eq 0 ]'

# From a file in the list's own form, with comments, escapes and every script.
cat >"$tmp/titles.txt" <<'LINES'
# Quest titles
ja 2 ジャングルの遺跡
ar 2 أطلال الغابة

pt_BR 2 Ruínas da Selva\nsegunda linha \\ fim
de 2 Dschungel-Ruinen
LINES
run "$rp" strings "$tmp/q.pyx" --from "$tmp/titles.txt" -o "$tmp/q2.pyx"
check "from a file: $err" '[ "$rc" -eq 0 ]'
run "$rp" strings "$tmp/q2.pyx"
check "every language listed: $out" '[ "$(grep -c " 1 $good\$" <<<"$out")" -eq 5 ] && grep -qx "ja 2 ジャングルの遺跡" <<<"$out" &&
  grep -qx "ar 2 أطلال الغابة" <<<"$out" && grep -qx "de 2 Dschungel-Ruinen" <<<"$out" &&
  grep -qxF "pt_BR 2 Ruínas da Selva\\nsegunda linha \\\\ fim" <<<"$out"'
run "$rp" string "$tmp/q.pyx" 2
check "-o leaves the pack alone" '[ "$out" = "Jungle Ruins" ]'
# The list read back gives the same pack's strings.
"$rp" strings "$tmp/q2.pyx" >"$tmp/list.txt"
run "$rp" strings "$tmp/q.pyx" --from "$tmp/list.txt" -o "$tmp/q3.pyx"
check "list read back" '[ "$("$rp" strings "$tmp/q3.pyx")" = "$(cat "$tmp/list.txt")" ]'
run "$rp" check "$tmp/q2.pyx"
check "five languages pass check: $out" '[ "$rc" -eq 0 ]'

# Languages that differ in which strings they hold, or in a string that is not a text.
cat >"$tmp/bad.txt" <<EOF2
string 1 $good
string 2 Jungle Ruins
string 100 1
language fr
string 1 $good;$good
string 2 Ruines de la jungle
string 100 1
language de
string 2 Dschungelruinen
string 40 extra
EOF2
run "$rp" build "$tmp/bad.txt" -o "$tmp/bad.pyx"
check "build with languages: $err" '[ "$rc" -eq 0 ]'
run "$rp" check "$tmp/bad.pyx"
check "check names each difference: $out" '[ "$rc" -eq 1 ] && [ "$(grep "^languages:" <<<"$out")" = "languages: de lacks strings 1, 100 that en holds
languages: de holds string 40 that en lacks
languages: fr differs from en in string 1, which only the texts may" ]'

# Mistakes: exit 2 for the command line, 1 with one line naming the place for the rest.
for bad in "--set 2=x" "--lang xx" "--lang de --set 2=" "--lang de --set x=y" "--lang de --set 70000=y"; do
  # shellcheck disable=SC2086
  run "$rp" strings "$tmp/q.pyx" $bad
  check "strings $bad: exit $rc" '[ "$rc" -eq 2 ]'
done
printf 'de 2 gut\n# fine\nxx 2 bad\n' >"$tmp/badlang.txt"
run "$rp" strings "$tmp/q.pyx" --from "$tmp/badlang.txt"
check "bad file line: $err" '[ "$rc" -eq 1 ] && [ "$err" = "ravelpack: $tmp/badlang.txt:3: unknown language '"'xx'"'" ]'
printf 'de 2\n' >"$tmp/empty.txt"
run "$rp" strings "$tmp/q.pyx" --from "$tmp/empty.txt"
check "empty text: $err" '[ "$rc" -eq 1 ] && [ "$err" = "ravelpack: $tmp/empty.txt:1: empty string" ]'
run "$rp" strings "$tmp/missing.pyx"
check "missing pack: $err" '[ "$rc" -eq 1 ]'
printf 'language klingon\n' >"$tmp/badman.txt"
run "$rp" build "$tmp/badman.txt" -o "$tmp/x.pyx"
check "manifest language: $err" '[ "$rc" -eq 1 ] && grep -q "badman.txt:1: unknown language .klingon." <<<"$err"'
run "$rp" string "$tmp/q.pyx" 2
check "a refused edit leaves the pack: $out" '[ "$out" = "Jungle Ruins" ] && [ "$("$rp" strings "$tmp/q.pyx" --lang de | grep " 2 ")" = "de 2 Dschungelruinen" ]'

finish
