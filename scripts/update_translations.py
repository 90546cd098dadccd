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

lupdate skips every translate() whose context is not a literal: its text would
reach no catalogue and show in English unseen. Such a context, chosen at run
time, is named in RUNTIME_CONTEXTS with every context it takes; its texts are
listed in the generated file for each of them. One not named there (or one
whose texts are no literals) is a fault that --check reports and the update
names on its error output.

--root DIR works on another tree laid out like this one (its lib/src/app and
its app/translations); the tests use it on small trees of their own.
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
CATALOGUES = Path("app") / "translations"
SOURCES = ["lib/src/app", "lib/include/ob/gui", "lib/include/ob/app"]
LUPDATE = shutil.which("lupdate", path="/usr/lib/qt6/bin") or shutil.which("lupdate6") or "lupdate"

LITERALS = r'((?:"(?:[^"\\]|\\.)*"\s*)+)'
# "QString NAME(const char* text) { return QCoreApplication::translate("CTX", text); }"
# and the same as a lambda: "const auto NAME = [..](const char* text) { ... }".
HELPER = re.compile(
    r'(?:QString\s+(\w+)|auto\s+(\w+)\s*=\s*\[[^\]]*\])\s*\(const char\*\s*\w+\)\s*\{\s*'
    r'return\s+QCoreApplication::translate\(\s*(?:"([^"]+)"|([\w.]+))\s*,')
# Contexts chosen at run time (the expression the code passes): every context
# they take.
RUNTIME_CONTEXTS = {"m_setup.formContext": ["PhotoDBWidget", "FilmstripWidget"]}
# A translate() call of Qt's whose context is not a literal: the expression,
# then what follows it.
RUNTIME_CALL = re.compile(r'(?:\b(?:QCoreApplication|QApplication|QGuiApplication)::|\bqApp->)translate\(\s*(?![\s"])'
                          r'([^,()]+?)\s*,')


def code_files(root):
    return sorted((root / "lib/src/app").rglob("*.cpp")) + sorted((root / "lib/src/app").rglob("*.h"))


def rest_of_call(code, start):
    """The arguments from start to the call's closing parenthesis (string
    literals and nested calls skipped whole); None when it does not close."""
    depth, i, quote = 0, start, None
    while i < len(code):
        c = code[i]
        if quote:
            if c == "\\":
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif c == "(":
            depth += 1
        elif c == ")":
            if depth == 0:
                return code[start:i]
            depth -= 1
        i += 1
    return None


def line_of(code, offset):
    return code.count("\n", 0, offset) + 1


def helper_calls(root):
    """QT_TRANSLATE_NOOP lines for every helper call with literal text and every
    translate() with a context chosen at run time; and the faults: such a
    context unknown, or texts that are no literals."""
    lines, faults = [], []
    for path in code_files(root):
        code = path.read_text(encoding="utf-8")
        where = path.relative_to(root)
        helpers = []
        for match in HELPER.finditer(code):
            name = match.group(1) or match.group(2)
            helpers.append(match.span())
            contexts = [match.group(3)] if match.group(3) else RUNTIME_CONTEXTS.get(match.group(4), [])
            if not contexts:
                faults.append(f"{where}:{line_of(code, match.start())}: helper {name} translates in a context "
                              f"chosen at run time ({match.group(4)}) that RUNTIME_CONTEXTS does not list")
                continue
            for call in re.finditer(r'\b' + name + r'\(\s*' + LITERALS + r'\)', code):
                for context in contexts:
                    lines.append(f'QT_TRANSLATE_NOOP("{context}", {call.group(1).strip()});')
        for match in RUNTIME_CALL.finditer(code):
            if any(start <= match.start() < end for start, end in helpers):
                continue
            expression = match.group(1).strip()
            contexts = RUNTIME_CONTEXTS.get(expression, [])
            at = f"{where}:{line_of(code, match.start())}"
            if not contexts:
                faults.append(f"{at}: translate() with a context chosen at run time ({expression}) that "
                              "RUNTIME_CONTEXTS does not list: lupdate sees none of its texts")
                continue
            arguments = rest_of_call(code, match.end())
            if arguments is None or re.match(r'\s*' + LITERALS + r'(?:,|$)', arguments) is None:
                faults.append(f"{at}: translate() in the run-time context {expression} with a text that is no "
                              "literal: no catalogue gets it")
                continue
            # The same call in each context, as lupdate reads it (comment and
            # plural number included).
            for context in contexts:
                lines.append(f'QCoreApplication::translate("{context}", {arguments.strip()});')
    return lines, faults


def source_files(root):
    """Every file lupdate reads, in a fixed order: the same catalogues come out
    whatever order the file system lists folders in."""
    files = []
    for folder in SOURCES:
        if (root / folder).is_dir():
            files += [p for p in (root / folder).rglob("*") if p.suffix in (".cpp", ".h", ".ui") and p.is_file()]
    return sorted(files)


def lupdate(catalogues, tmp, root):
    """Runs lupdate over the sources into the given catalogues; its exit code
    and the faults of the texts it cannot see."""
    generated = Path(tmp) / "helper_texts.cpp"
    lines, faults = helper_calls(root)
    generated.write_text("\n".join(lines) + "\n", encoding="utf-8")
    command = [LUPDATE, "-silent", "-I", str(root / "lib/include"), "-I", str(root / "lib/src/app/gui"),
               "-locations", "none", "-no-obsolete"]
    command += [str(p) for p in source_files(root)] + [str(generated), "-ts"] + [str(c) for c in catalogues]
    return subprocess.run(command, check=False, stderr=subprocess.DEVNULL).returncode, faults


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


def check(catalogues, root):
    """Compares the catalogues with what lupdate makes of them from the code as
    it stands; prints each text out of step and returns the number of faults."""
    with tempfile.TemporaryDirectory() as tmp:
        copies = [Path(tmp) / c.name for c in catalogues]
        for catalogue, copy in zip(catalogues, copies):
            shutil.copyfile(catalogue, copy)
        code, faults = lupdate(copies, tmp, root)
        if code != 0:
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
              "numerusform) and drop the type attribute; tests/i18n/check_catalogues.py checks them.\n"
              "A context chosen at run time goes into RUNTIME_CONTEXTS in this script with every\n"
              "context it takes (or the code takes a literal context instead).")
    print(f"{len(catalogues)} catalogues checked against the code: {'out of step' if faults else 'in step'}")
    return len(faults)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--add", nargs="*", default=[], help="locales to start catalogues for")
    parser.add_argument("--check", action="store_true",
                        help="change nothing; fail when a catalogue lacks a text of the code, holds one the "
                             "code no longer has, or leaves one unfinished, or when the code translates in a "
                             "context chosen at run time that the script does not know")
    parser.add_argument("--root", type=Path, default=ROOT, help="the source tree (default: this one)")
    args = parser.parse_args()
    root = args.root.resolve()
    folder = root / CATALOGUES
    catalogues = sorted(folder.glob("oblib_*.ts"))
    if args.check:
        if not catalogues:
            print(f"no catalogues in {folder}")
            return 1
        return 1 if check(catalogues, root) else 0
    catalogues += [folder / f"oblib_{locale}.ts" for locale in args.add]
    if not catalogues:
        sys.stderr.write("no catalogues: name one with --add\n")
        return 2
    with tempfile.TemporaryDirectory() as tmp:
        code, faults = lupdate(catalogues, tmp, root)
    for fault in faults:
        sys.stderr.write(fault + "\n")
    return code or (1 if faults else 0)


if __name__ == "__main__":
    sys.exit(main())
