#!/usr/bin/python3
# Walks the game's accessibility tree over AT-SPI, as a screen reader sees it, and prints what is
# wrong: a node shown without a name, an internal element name, or a word the screen must not say.
# Usage: atspi_tree.py EXPECTED-NAME... ; exits 1 when a fault is found or an expected name is missing.
import sys
import time

import pyatspi

INTERNAL = ("But", "Check", "Combo", "input", "titletext", "QuestBox", "QuestPic", "UserPic", "helppic", "Label5",
            "block", "step", "Lbl", "Img")


def find_app(timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and "ravelnook" in (app.name or "").lower():
                return app
        time.sleep(0.2)
    return None


def walk(node, depth, faults, names):
    if node is None or depth > 40:
        return
    states = node.getState()
    role = node.getRoleName()
    name = node.name or ""
    if states.contains(pyatspi.STATE_SHOWING):
        names.append(name)
        if not name.strip():
            faults.append("nameless %s" % role)
        if any(name.startswith(p) and " " not in name for p in INTERNAL) or name.endswith("Lbl"):
            faults.append("internal name %r (%s)" % (name, role))
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1, faults, names)


def main():
    app = find_app(10)
    if app is None:
        print("FAIL: the game never showed on the accessibility bus")
        return 1
    # The window's contents arrive once it has drawn; wait for the expected names.
    expected = sys.argv[1:]
    faults, names = [], []
    end = time.monotonic() + 10
    while True:
        faults, names = [], []
        walk(app, 0, faults, names)
        missing = [e for e in expected if not any(n.startswith(e) for n in names)]
        if not missing or time.monotonic() > end:
            break
        time.sleep(0.3)
    for f in faults:
        print("FAIL:", f)
    for m in missing:
        print("FAIL: nothing named %r is showing (showing: %s)" % (m, " | ".join(names)))
    for bad in ("Quest 0", "click for another"):
        if any(bad in n for n in names):
            print("FAIL: %r is said" % bad)
            faults.append(bad)
    print("%d nodes showing" % len(names))
    return 1 if faults or missing else 0


if __name__ == "__main__":
    sys.exit(main())
