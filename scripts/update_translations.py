#!/usr/bin/env python3
"""Brings the program's translation catalogues up to date with the sources.

Usage: scripts/update_translations.py [--add LOCALE ...]

Runs lupdate over the GUI and application sources and rewrites every
app/translations/oblib_<locale>.ts (and new ones named with --add): texts new
in the code arrive as unfinished entries, which the build leaves in English
until a translator finishes them; texts gone from the code are dropped.

Besides tr(), QT_TR_NOOP and the forms, the code reaches translations through
small helpers bound to one context, like
    QString form_text(const char* text) { return QCoreApplication::translate("PhotoDBWidget", text); }
lupdate cannot see through them, so their calls with literal texts are listed
for it in a generated file of QT_TRANSLATE_NOOP lines.
"""
import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CATALOGUES = ROOT / "app" / "translations"
SOURCES = ["lib/src/app", "lib/include/ob/gui", "lib/include/ob/app"]
LUPDATE = "/usr/lib/qt6/bin/lupdate"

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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--add", nargs="*", default=[], help="locales to start catalogues for")
    args = parser.parse_args()
    catalogues = sorted(CATALOGUES.glob("oblib_*.ts"))
    catalogues += [CATALOGUES / f"oblib_{locale}.ts" for locale in args.add]
    if not catalogues:
        sys.stderr.write("no catalogues: name one with --add\n")
        return 2
    with tempfile.TemporaryDirectory() as tmp:
        generated = Path(tmp) / "helper_texts.cpp"
        generated.write_text("\n".join(helper_calls()) + "\n", encoding="utf-8")
        command = [LUPDATE, "-silent", "-I", str(ROOT / "lib/include"), "-I", str(ROOT / "lib/src/app/gui"), "-locations", "none", "-no-obsolete", "-extensions", "cpp,h,ui"]
        command += [str(ROOT / s) for s in SOURCES] + [str(generated), "-ts"] + [str(c) for c in catalogues]
        return subprocess.run(command, check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
