#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translation files against their English texts: the same placeholders, a mnemonic
exactly where the English has one, the same line breaks and leading blanks. Hand-written
translations go wrong in these ways without any build noticing. Run from the project root."""
import glob
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def mnemonics(text):
    return text.replace("&&", "").count("&")


def problems(path):
    for context in ET.parse(path).getroot():
        name = context.find("name").text
        for message in context.findall("message"):
            source = message.find("source").text
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
            for text in forms:
                if not text:
                    continue  # English holds only the plurals
                where = f"{path}: {name}: {source!r} -> {text!r}"
                if sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                    yield f"{where}: not the same placeholders"
                if mnemonics(text) != mnemonics(source):
                    yield f"{where}: a mnemonic where the English has none, or the other way round"
                if text.count("\n") != source.count("\n"):
                    yield f"{where}: not the same line breaks"
                if len(text) - len(text.lstrip(" ")) != len(source) - len(source.lstrip(" ")):
                    yield f"{where}: not the same leading blanks"


found = [p for path in sorted(glob.glob("translations/tavrinel_*.ts")) for p in problems(path)]
print("\n".join(found) or "translations: placeholders, mnemonics and line breaks as in English")
sys.exit(1 if found else 0)
