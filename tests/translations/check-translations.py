#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the translations are complete and match the sources.

lupdate runs over the sources into copies of the committed .ts files, so that a
text added, changed or gone in the code shows up as a difference; then every
entry must be finished, carry the source's placeholders (%1, %n) and its
access-key mark (&) exactly as often, every help page must exist in every
language, and so must every text of the desktop entry and the metainfo.

Usage: check-translations.py --lupdate PATH --sources LIST --translations DIR
                             --help-pages DIR --desktop FILE --metainfo FILE
                             LANGUAGE...
"""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:L?\d+|n|Ln)")


def entries(path):
    """{(context, source): (kind, [translations])} of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            found[(name, message.findtext("source"))] = (translation.get("type"), forms)
    return found


def access_keys(text):
    """The & marks of a label; "&&" is a plain ampersand."""
    return text.replace("&&", "").count("&")


def check_language(code, lupdate, sources, translations, work):
    committed = translations / f"rollamo_{code}.ts"
    if not committed.exists():
        return [f"{committed.name} is missing"]
    fresh = work / committed.name
    shutil.copy(committed, fresh)
    subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                    "-target-language", code, *sources, "-ts", str(fresh)],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    problems = []
    ours, theirs = entries(committed), entries(fresh)
    for key in sorted(theirs.keys() - ours.keys()):
        problems.append(f"{code}: not in {committed.name} (run update_translations): {key}")
    for key in sorted(ours.keys() - theirs.keys()):
        problems.append(f"{code}: no longer in the sources: {key}")
    for (context, source), (kind, forms) in sorted(ours.items()):
        where = f"{code}: {context}: {source!r}"
        if kind is not None:
            problems.append(f"{where} is {kind}")
            continue
        for form in forms:
            if not form.strip():
                problems.append(f"{where} has an empty translation")
            elif Counter(PLACEHOLDER.findall(form)) != Counter(PLACEHOLDER.findall(source)):
                problems.append(f"{where}: placeholders of {form!r} differ")
            elif access_keys(form) != access_keys(source):
                problems.append(f"{where}: access key marks of {form!r} differ")
    return problems


# Packaging tools take a page with a longer line (in bytes) for a generated one.
LONGEST_HELP_LINE = 512


def check_help(code, pages):
    english = {page.name: page for page in pages.glob("*.html")}
    translated = {page.name: page for page in (pages / code).glob("*.html")}
    problems = [f"{code}: help page {name} is not translated" for name in sorted(english)
                if name not in translated or
                translated[name].read_bytes() == english[name].read_bytes()]
    problems += [f"{code}: help page {name} has no English original" for name in sorted(translated)
                 if name not in english]
    for name, page in sorted(translated.items()):
        for number, line in enumerate(page.read_bytes().splitlines(), 1):
            if len(line) > LONGEST_HELP_LINE:
                problems.append(f"{code}: help page {name} line {number} is {len(line)} bytes long")
    return problems


# The desktop entry's keys that a software centre or menu shows.
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
# The metainfo's elements that carry text for the reader.
METAINFO_TEXTS = ("name", "summary", "p", "li")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def check_desktop(code, desktop):
    keys = {line.split("=", 1)[0] for line in desktop.read_text().splitlines() if "=" in line}
    return [f"{code}: desktop entry has no {key}[{code}]" for key in DESKTOP_KEYS
            if f"{key}[{code}]" not in keys]


def metainfo_texts(metainfo):
    """[(English text, {language: count})] for every text of the metainfo."""
    texts = []
    for parent in ET.parse(metainfo).getroot().iter():
        for child in parent:
            if child.tag not in METAINFO_TEXTS:
                continue
            language = child.get(XML_LANG)
            if language is None:
                texts.append((" ".join("".join(child.itertext()).split()), Counter()))
            elif texts:
                texts[-1][1][language] += 1
    return texts


def check_metainfo(code, texts):
    return [f"{code}: metainfo has {count or 'no'} translations of {english[:50]!r}"
            for english, languages in texts if (count := languages[code]) != 1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True, type=Path)
    parser.add_argument("--translations", required=True, type=Path)
    parser.add_argument("--help-pages", required=True, type=Path)
    parser.add_argument("--desktop", required=True, type=Path)
    parser.add_argument("--metainfo", required=True, type=Path)
    parser.add_argument("languages", nargs="+")
    args = parser.parse_args()
    sources = args.sources.read_text().split()
    problems = []
    texts = metainfo_texts(args.metainfo)
    with tempfile.TemporaryDirectory() as work:
        for code in args.languages:
            problems += check_language(code, args.lupdate, sources, args.translations, Path(work))
            problems += check_help(code, args.help_pages)
            problems += check_desktop(code, args.desktop)
            problems += check_metainfo(code, texts)
    for problem in problems:
        print(problem)
    print(f"{len(args.languages)} languages checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
