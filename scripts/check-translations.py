#!/usr/bin/env python3
"""Checks the game's translation sources against the code.

Usage: check-translations.py LUPDATE SOURCE_DIR

lupdate reads the code into a scratch copy of every translations/ravelnook_<lang>.ts. Then:
- no catalogue holds an entry the code no longer has (obsolete or vanished): run the
  ravel_lupdate target and commit the .ts;
- a catalogue named in translations/complete.txt holds no unfinished entry;
- a finished translation keeps the placeholders of its source (%1, %2, %n): a missing or extra
  one shows the wrong number or none.
Prints each problem with its language and source text; exits 1 when there is any.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:n|L?[1-9][0-9]?)")


def placeholders(text):
    return sorted(set(m.replace("L", "") for m in PLACEHOLDER.findall(text or "")))


def main():
    lupdate, source = sys.argv[1], pathlib.Path(sys.argv[2])
    folder = source / "translations"
    complete_file = folder / "complete.txt"
    complete = set()
    if complete_file.exists():
        for line in complete_file.read_text(encoding="utf-8").splitlines():
            line = line.split("#", 1)[0].strip()
            if line:
                complete.add(line)
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in sorted(folder.glob("ravelnook_*.ts")):
            lang = ts.stem[len("ravelnook_"):]
            copy = pathlib.Path(scratch) / ts.name
            shutil.copy(ts, copy)
            args = [lupdate, "-silent", "-locations", "none", "-I", str(source / "src"),
                    str(source / "src" / "ui"), str(source / "src" / "platform"), "-ts", str(copy)]
            if lang == "en":
                args.insert(1, "-pluralonly")
            subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
            for context in ET.parse(copy).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    text = message.findtext("source") or ""
                    tr = message.find("translation")
                    kind = tr.get("type", "") if tr is not None else "unfinished"
                    where = f"{lang}: [{name}] {text!r}"
                    if kind in ("obsolete", "vanished"):
                        problems.append(f"{where}: no longer in the code")
                    elif kind == "unfinished":
                        if lang in complete:
                            problems.append(f"{where}: not translated")
                    else:
                        forms = [f.text or "" for f in tr.iter("numerusform")] or [tr.text or ""]
                        for form in forms:
                            want = placeholders(text)
                            # A plural form may leave the number out ("one move" may read "a move").
                            got = placeholders(form)
                            if message.get("numerus") == "yes":
                                want = [p for p in want if p != "%n"]
                                got = [p for p in got if p != "%n"]
                            if want != got:
                                problems.append(f"{where}: {form!r} has placeholders {got}, not {want}")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s); complete languages: {sorted(complete) or 'none'}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
