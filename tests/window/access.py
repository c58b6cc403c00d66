#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's accessibility tree over AT-SPI, as a screen reader does, and fails on a
window that is not a window, a control that takes the focus without a name (or with stray
blanks), a list without a label or a description, or a badge that is not a button one can press.
Usage: access.py [--badge[=STOP|START]] [--expect=NAME]... [--heard=FILE] [--translated=TS-FILE]
WINDOW-NAME... (each window must be showing; --badge: the badge too, named as given; --expect: a
control of those windows named NAME must be there, as in another language; --heard: every name
and description read is written to FILE; --translated: none of them may be, or hold a phrase of, an
English text that the translation file translates, as a screen reader in that language would
then read it in English; --english=FILE, the English run's FILE, narrows the whole-text check to
the texts read there)"""
import re
import sys
import time
import xml.etree.ElementTree as ET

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
    heard_file = translated = english_file = None
    for a in args:
        if a == "--badge":
            badge_wanted = True
        elif a.startswith("--badge="):
            badge_wanted = True
            badge_names = tuple(a[len("--badge="):].split("|"))
        elif a.startswith("--expect="):
            expected.add(a[len("--expect="):])
        elif a.startswith("--heard="):
            heard_file = a[len("--heard="):]
        elif a.startswith("--translated="):
            translated = a[len("--translated="):]
        elif a.startswith("--english="):
            english_file = a[len("--english="):]
        else:
            wanted.append(a)
    deadline = time.time() + 20
    app = find_app(deadline)
    if app is None:
        print("FAIL: the program is not on the accessibility bus")
        return 1
    problems = []
    heard = set()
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
            heard.update(t for t in (label, node.description or "") if t)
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
    if heard_file:
        with open(heard_file, "w", encoding="utf-8") as out:
            out.write("".join(f"{t}\n" for t in sorted(heard)))
    if translated:
        # An English text the translation has another text for, heard whole or (a phrase of
        # several words) inside a name or description made of parts.
        english = set(open(english_file, encoding="utf-8").read().splitlines()) if english_file else set()
        differs = set()
        for message in ET.parse(translated).getroot().iter("message"):
            source, translation = message.find("source").text, message.find("translation").text
            if translation and translation != source:
                differs.add(re.sub(r"&(.)", r"\1", source).strip())
        phrases = [d for d in differs if " " in d and "%" not in d]
        for text in sorted(heard):
            if text in differs and (not english or text in english):
                problems.append(f"read in English: {text!r}")
            else:
                problems.extend(f"read in English: {p!r} in {text!r}" for p in phrases if p in text)
    for p in problems:
        print("FAIL:", p)
    if problems:
        return 1
    print("accessible:", ", ".join(sorted(found)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
