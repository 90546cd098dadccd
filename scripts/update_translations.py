#!/usr/bin/env python3
"""Brings the program's translation catalogues up to date with the sources.

Usage: scripts/update_translations.py [--add LOCALE ...]
       scripts/update_translations.py --check

Runs lupdate over the GUI and application sources and rewrites every
app/translations/oblib_<locale>.ts (and new ones named with --add): texts new
in the code arrive as unfinished entries, which the build leaves in English
until a translator finishes them; texts gone from the code are dropped. The
same sources give the same catalogues, run after run.

--check changes nothing: it runs the same update on copies and lists every
text of the code that a catalogue lacks or leaves unfinished, and every entry
the code no longer has (a test runs it, so no text reaches the screen in
English unseen).

Besides tr(), QT_TR_NOOP and the forms, the code reaches translations through
small helpers bound to one context, like
    QString form_text(const char* text) { return QCoreApplication::translate("PhotoDBWidget", text); }
lupdate cannot see through them, so their calls with literal texts are listed
for it in a generated file of QT_TRANSLATE_NOOP lines.
"""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CATALOGUES = ROOT / "app" / "translations"
SOURCES = ["lib/src/app", "lib/include/ob/gui", "lib/include/ob/app"]
LUPDATE = shutil.which("lupdate", path="/usr/lib/qt6/bin") or shutil.which("lupdate6") or "lupdate"

LITERALS = r'((?:"(?:[^"\\]|\\.)*"\s*)+)'
# "QString NAME(const char* text) { return QCoreApplication::translate("CTX", text); }"
# and the same as a lambda: "const auto NAME = [..](const char* text) { ... }".
HELPER = re.compile(
    r'(?:QString\s+(\w+)|auto\s+(\w+)\s*=\s*\[[^\]]*\])\s*\(const char\*\s*\w+\)\s*\{\s*'
    r'return\s+QCoreApplication::translate\(\s*(?:"([^"]+)"|([\w.]+))\s*,')
# Helpers whose context is chosen at run time: every context they are used with.
RUNTIME_CONTEXTS = {"m_setup.formContext": ["PhotoDBWidget", "FilmstripWidget"]}


def helper_calls():
    """QT_TRANSLATE_NOOP lines for every helper call with literal text."""
    lines = []
    for path in sorted((ROOT / "lib/src/app").rglob("*.cpp")) + sorted((ROOT / "lib/src/app").rglob("*.h")):
        code = path.read_text(encoding="utf-8")
        for match in HELPER.finditer(code):
            name = match.group(1) or match.group(2)
            contexts = [match.group(3)] if match.group(3) else RUNTIME_CONTEXTS.get(match.group(4), [])
            if not contexts:
                sys.stderr.write(f"{path}: helper {name} has an unknown context {match.group(4)}\n")
                continue
            for call in re.finditer(r'\b' + name + r'\(\s*' + LITERALS + r'\)', code):
                for context in contexts:
                    lines.append(f'QT_TRANSLATE_NOOP("{context}", {call.group(1).strip()});')
    return lines


def source_files():
    """Every file lupdate reads, in a fixed order: the same catalogues come out
    whatever order the file system lists folders in."""
    files = []
    for folder in SOURCES:
        files += [p for p in (ROOT / folder).rglob("*") if p.suffix in (".cpp", ".h", ".ui") and p.is_file()]
    return sorted(files)


def lupdate(catalogues, tmp):
    """Runs lupdate over the sources into the given catalogues; its exit code."""
    generated = Path(tmp) / "helper_texts.cpp"
    generated.write_text("\n".join(helper_calls()) + "\n", encoding="utf-8")
    command = [LUPDATE, "-silent", "-I", str(ROOT / "lib/include"), "-I", str(ROOT / "lib/src/app/gui"),
               "-locations", "none", "-no-obsolete"]
    command += [str(p) for p in source_files()] + [str(generated), "-ts"] + [str(c) for c in catalogues]
    return subprocess.run(command, check=False, stderr=subprocess.DEVNULL).returncode


def entries(path):
    """{(context, source, comment): state} of a catalogue; state is the
    translation's type ("" when finished)."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            translation = message.find("translation")
            found[key] = "unfinished" if translation is None else (translation.get("type") or "")
    return found


def describe(key):
    context, source, comment = key
    text = source if len(source) <= 80 else source[:77] + "..."
    return f"{context}: {text!r}" + (f" ({comment})" if comment else "")


def check(catalogues):
    """Compares the catalogues with what lupdate makes of them from the code as
    it stands; prints each text out of step and returns the number of faults."""
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        copies = [Path(tmp) / c.name for c in catalogues]
        for catalogue, copy in zip(catalogues, copies):
            shutil.copyfile(catalogue, copy)
        if lupdate(copies, tmp) != 0:
            print(f"{LUPDATE} failed")
            return 1
        for catalogue, copy in zip(catalogues, copies):
            have, want = entries(catalogue), entries(copy)
            for key in sorted(want.keys() - have.keys()):
                faults.append(f"{catalogue.name}: missing, the code has {describe(key)}")
            for key in sorted(have.keys() - want.keys()):
                faults.append(f"{catalogue.name}: no longer in the code: {describe(key)}")
            for key in sorted(want.keys() & have.keys()):
                if have[key]:
                    faults.append(f"{catalogue.name}: {have[key]} but used by the code: {describe(key)}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"\nThe catalogues are out of step with the texts in the code ({len(faults)} entries).\n"
              "Run scripts/update_translations.py, then translate every entry it leaves with\n"
              'type="unfinished" in each app/translations/oblib_*.ts (plural entries: every\n'
              "numerusform) and drop the type attribute; tests/i18n/check_catalogues.py checks them.")
    print(f"{len(catalogues)} catalogues checked against the code: {'out of step' if faults else 'in step'}")
    return len(faults)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--add", nargs="*", default=[], help="locales to start catalogues for")
    parser.add_argument("--check", action="store_true",
                        help="change nothing; fail when a catalogue lacks a text of the code, holds one the "
                             "code no longer has, or leaves one unfinished")
    args = parser.parse_args()
    catalogues = sorted(CATALOGUES.glob("oblib_*.ts"))
    if args.check:
        if not catalogues:
            print(f"no catalogues in {CATALOGUES}")
            return 1
        return 1 if check(catalogues) else 0
    catalogues += [CATALOGUES / f"oblib_{locale}.ts" for locale in args.add]
    if not catalogues:
        sys.stderr.write("no catalogues: name one with --add\n")
        return 2
    with tempfile.TemporaryDirectory() as tmp:
        return lupdate(catalogues, tmp)


if __name__ == "__main__":
    sys.exit(main())
