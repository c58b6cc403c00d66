#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's accessibility tree over AT-SPI, as a screen reader does, and fails on a
window that is not a window, a control that takes the focus without a name (or with stray
blanks), a list without a label or a description, or a badge that is not a button one can press.
Usage: access.py [--badge[=STOP|START]] [--expect=NAME]... WINDOW-NAME...
(each window must be showing; --badge: the badge too, named as given; --expect: a control of
those windows named NAME must be there, as in another language)"""
import sys
import time

import pyatspi


def find_app(deadline):
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tavrinel Messenger":
                return app
        time.sleep(0.1)
    return None


def walk(node, inside_list=False):
    yield node, inside_list
    role = node.getRole()
    for child in node:
        if child is not None:
            yield from walk(child, inside_list or role in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST))


def main():
    args = sys.argv[1:]
    badge_names = ("Stop the flashes", "Start the flashes")
    badge_wanted = False
    expected = set()
    wanted = []
    for a in args:
        if a == "--badge":
            badge_wanted = True
        elif a.startswith("--badge="):
            badge_wanted = True
            badge_names = tuple(a[len("--badge="):].split("|"))
        elif a.startswith("--expect="):
            expected.add(a[len("--expect="):])
        else:
            wanted.append(a)
    deadline = time.time() + 20
    app = find_app(deadline)
    if app is None:
        print("FAIL: the program is not on the accessibility bus")
        return 1
    problems = []
    found = {}
    while time.time() < deadline and len(found) < len(wanted):
        found = {w.name: w for w in app if w is not None and w.name in wanted}
        time.sleep(0.1)
    for name in wanted:
        if name not in found:
            problems.append(f"no window named {name!r}")
    for name, window in found.items():
        role = window.getRole()
        if role not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW):
            problems.append(f"{name!r} is a {window.getRoleName()}, not a window")
        for node, inside_list in walk(window):
            if inside_list:
                continue
            states = node.getState()
            if not states.contains(pyatspi.STATE_FOCUSABLE) or not states.contains(pyatspi.STATE_SHOWING):
                continue
            label = node.name or ""
            expected.discard(label)
            what = f"{name}: {node.getRoleName()} {label!r}"
            if not label:
                problems.append(f"{what} has no name")
            elif label != label.strip():
                problems.append(f"{what} has stray blanks")
            if node.getRole() == pyatspi.ROLE_COMBO_BOX:
                labelled = any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY for r in node.getRelationSet())
                if not labelled and not node.description:
                    problems.append(f"{what} is named only by its value: no label, no description")
    if badge_wanted:
        badges = [c for c in app if c is not None and c.name in badge_names]
        if not badges:
            problems.append("no badge named for what a press does")
        for badge in badges:
            if badge.getRole() != pyatspi.ROLE_PUSH_BUTTON:
                problems.append(f"the badge is a {badge.getRoleName()}, not a button")
            actions = badge.queryAction()
            if not any(actions.getName(i).lower() == "press" for i in range(actions.nActions)):
                problems.append("the badge has no press action")
            if not (badge.description or "").startswith("Tavrinel Messenger"):
                problems.append(f"the badge does not say its state: {badge.description!r}")
            found["badge"] = badge
    for name in sorted(expected):
        problems.append(f"no control named {name!r}")
    for p in problems:
        print("FAIL:", p)
    if problems:
        return 1
    print("accessible:", ", ".join(sorted(found)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
