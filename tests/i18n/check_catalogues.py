#!/usr/bin/env python3
"""Checks the program's translation catalogues (app/translations/oblib_*.ts).

Usage: check_catalogues.py CATALOGUE_FOLDER

Each entry must be translated and finished (the build ships only finished
ones, so an unfinished entry would show in English), and its translation must
keep what the code fills in or relies on: the %1..%9 and %n arguments, the
product name placeholder APPNAME, the HTML tags, and the leading space of unit
suffixes like " ms". A plural entry needs at least one form, none empty. The
catalogue's language attribute names its own locale, which QTranslator
reports. Prints one line per fault and ends with the counts.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ARGUMENTS = re.compile(r"%(?:[1-9]|n)")
TAGS = re.compile(r"</?[a-zA-Z][^>]*>")


def faults_of(source, translation):
    faults = []
    if sorted(ARGUMENTS.findall(source)) != sorted(ARGUMENTS.findall(translation)):
        faults.append("arguments differ")
    if source.count("APPNAME") != translation.count("APPNAME"):
        faults.append("APPNAME lost")
    if TAGS.findall(source) != TAGS.findall(translation):
        faults.append("HTML tags differ")
    if source[:1].isspace() != translation[:1].isspace():
        faults.append("leading space differs")
    if source.count("\n") and not translation.count("\n"):
        faults.append("line breaks lost")
    return faults


def check(path):
    faults = []
    root = ET.parse(path).getroot()
    locale = path.stem[len("oblib_"):]
    if root.get("language") != locale:
        faults.append(f"{path.name}: language attribute {root.get('language')!r}, expected {locale!r}")
    entries = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            entries += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path.name}: {name}: {source[:60]!r}"
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where}: not finished")
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.iter("numerusform")]
                if not forms or any(not f for f in forms):
                    faults.append(f"{where}: empty plural form")
                texts = forms
            else:
                texts = [translation.text or ""]
                if not texts[0] and source:
                    faults.append(f"{where}: empty")
            for text in texts:
                faults += [f"{where}: {f}" for f in faults_of(source, text)]
    return entries, faults


def main():
    folder = Path(sys.argv[1])
    catalogues = sorted(folder.glob("oblib_*.ts"))
    all_faults, entries = [], 0
    for path in catalogues:
        count, faults = check(path)
        entries += count
        all_faults += faults
    for fault in all_faults:
        print(fault)
    print(f"{len(catalogues)} catalogues, {entries} entries")
    print(f"{entries - len(all_faults)} passed, {len(all_faults)} failed")
    return 1 if all_faults or not catalogues else 0


if __name__ == "__main__":
    sys.exit(main())
