#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translation files against their English texts: the same placeholders, a mnemonic
exactly where the English has one, the same line breaks and leading blanks; and each language's
one word for each of the program's terms, as translations/glossary.txt gives them. Hand-written
translations go wrong in these ways without any build noticing. Run from the project root."""
import glob
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|n)")
# Texts whose translation may leave the program's name out: the launch messages, in a caption too
# narrow for the name written out, under the window's title that names it.
NAME_FREE = {"Launching Messenger", "Launching Messenger.", "Launching Messenger..", "Launching Messenger...",
             "Messenger Launched"}
# Where the English has each term (a full-screen window is no screen of the program's).
TERMS = {
    "flash": re.compile(r"\bflash", re.I),
    "sentence": re.compile(r"\bsentence", re.I),
    "pause": re.compile(r"\bpaus", re.I),
    "messenger": re.compile(r"(?<![-/])\bmessenger\b", re.I),
    "screen": re.compile(r"(?<!full-)\bscreen", re.I),
}


def glossary(path="translations/glossary.txt"):
    words = {}
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        language, term, kind, pattern = line.rstrip("\n").split(" ", 3)
        if term not in TERMS or kind not in ("use", "avoid"):
            sys.exit(f"{path}:{number}: unknown term or kind: {line.strip()}")
        words.setdefault(language, {}).setdefault(term, {})[kind] = re.compile(
            pattern, re.I if kind == "use" else 0)
    return words


GLOSSARY = glossary()


def mnemonics(text):
    return text.replace("&&", "").count("&")


def problems(path):
    language = re.fullmatch(r".*tavrinel_(\w+)\.ts", path).group(1)
    terms = GLOSSARY.get(language, {})
    if language != "en" and set(terms) != set(TERMS):
        yield f"{path}: translations/glossary.txt gives no word for {sorted(set(TERMS) - set(terms))}"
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
                yield from term_problems(language, where, source, text)


def term_problems(language, where, source, text):
    plain = re.sub(r"&(.)", r"\1", text)
    for term, words in GLOSSARY.get(language, {}).items():
        named = not (term == "messenger" and source in NAME_FREE)
        if named and "use" in words and TERMS[term].search(source) and not words["use"].search(plain):
            yield f"{where}: not the glossary's word for {term} ({words['use'].pattern})"
        if "avoid" in words and (found := words["avoid"].search(plain)):
            yield f"{where}: {found.group(0)!r}, which the glossary avoids for {term}"


def desktop_problems(path="packaging/tavrinel-messenger.desktop"):
    english = {}
    for line in open(path, encoding="utf-8"):
        if line.startswith("["):
            english = {}
        if (m := re.fullmatch(r"(\w+)(?:\[(\w+)\])?=(.*)", line.strip())) is None:
            continue
        key, language, text = m.groups()
        if language is None:
            english[key] = text
        elif key != "Keywords":
            yield from term_problems(language, f"{path}: {key}[{language}] {text!r}", english.get(key, ""), text)


def metainfo_problems(path="packaging/org.tavrinel.Messenger.metainfo.xml"):
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for parent in ET.parse(path).getroot().iter():
        english = {}
        for element in parent:
            text = " ".join("".join(element.itertext()).split())
            if lang not in element.attrib:
                english[element.tag] = text
            else:
                language = element.attrib[lang]
                yield from term_problems(
                    language, f"{path}: {element.tag}[{language}] {text[:60]!r}", english.get(element.tag, ""), text)


found = [p for path in sorted(glob.glob("translations/tavrinel_*.ts")) for p in problems(path)]
found += list(desktop_problems()) + list(metainfo_problems())
print("\n".join(found) or "translations: placeholders, mnemonics and line breaks as in English, the glossary's words")
sys.exit(1 if found else 0)
