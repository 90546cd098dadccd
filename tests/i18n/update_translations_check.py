#!/usr/bin/env python3
"""scripts/update_translations.py --check on small trees of its own: a text
translated in a context the code chooses at run time fails the check when a
catalogue lacks it, and so does such a context the script does not know, which
lupdate alone never reports. Each case is one source file and one catalogue.

Usage: update_translations_check.py <source folder>
"""
import subprocess
import sys
import tempfile
from pathlib import Path

HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de">\n'


def catalogue(entries):
    """A finished German catalogue of {context: [(source, translation)]}."""
    out = HEAD
    for context, messages in entries.items():
        out += f"<context>\n    <name>{context}</name>\n"
        for source, translation in messages:
            out += (f"    <message>\n        <source>{source}</source>\n"
                    f"        <translation>{translation}</translation>\n    </message>\n")
        out += "</context>\n"
    return out + "</TS>\n"


BOTH_FORMS = {"FilmstripWidget": [("Zebra", "Zebra")], "PhotoDBWidget": [("Zebra", "Zebra")]}

# name, code of lib/src/app/gui/case.cpp, catalogue entries, exit code, texts the output must hold
CASES = [
    ("a context chosen at run time the script does not know",
     'void f(const Setup& s) { QCoreApplication::translate(s.allContext, "ALL"); }\n', {}, 1,
     ["lib/src/app/gui/case.cpp:1", "(s.allContext)", "RUNTIME_CONTEXTS does not list"]),
    ("a known run-time context, its text missing from the catalogue",
     'void f() { label(QCoreApplication::translate(m_setup.formContext, "Zebra")); }\n', {}, 1,
     ["oblib_de.ts: missing, the code has FilmstripWidget: 'Zebra'",
      "oblib_de.ts: missing, the code has PhotoDBWidget: 'Zebra'"]),
    ("a known run-time context, its text in one of its contexts only",
     'void f() { label(QCoreApplication::translate(m_setup.formContext, "Zebra")); }\n',
     {"PhotoDBWidget": [("Zebra", "Zebra")]}, 1, ["oblib_de.ts: missing, the code has FilmstripWidget: 'Zebra'"]),
    ("a known run-time context, its text in every context it takes",
     'void f() { label(QCoreApplication::translate(m_setup.formContext, "Zebra")); }\n', BOTH_FORMS, 0,
     ["in step"]),
    ("a known run-time context with a text that is no literal",
     'void f(const char* t) { label(QCoreApplication::translate(m_setup.formContext, t)); }\n', {}, 1,
     ["m_setup.formContext with a text that is no literal"]),
    ("a helper bound to a context the script does not know",
     'void f() {\n  const auto say = [this](const char* text) { return QCoreApplication::translate(m_ctx, text); };\n'
     '  say("Zebra");\n}\n', {}, 1, ["lib/src/app/gui/case.cpp:2: helper say", "(m_ctx)"]),
    ("a literal context, spaced from its parenthesis: lupdate's own",
     'void f() { label(QCoreApplication::translate( "PhotoDBWidget", "Zebra")); }\n',
     {"PhotoDBWidget": [("Zebra", "Zebra")]}, 0, ["in step"]),
]


def run(script, code, entries):
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        (root / "lib/src/app/gui").mkdir(parents=True)
        (root / "lib/src/app/gui/case.cpp").write_text(code, encoding="utf-8")
        (root / "app/translations").mkdir(parents=True)
        (root / "app/translations/oblib_de.ts").write_text(catalogue(entries), encoding="utf-8")
        done = subprocess.run([sys.executable, str(script), "--check", "--root", str(root)], capture_output=True,
                              text=True, check=False)
        return done.returncode, done.stdout + done.stderr


def main():
    script = Path(sys.argv[1]) / "scripts/update_translations.py"
    failed = 0
    for name, code, entries, want_code, want_texts in CASES:
        got_code, output = run(script, code, entries)
        missing = [t for t in want_texts if t not in output]
        if got_code != want_code or missing:
            failed += 1
            print(f"FAIL: {name}: exit {got_code} (wanted {want_code}), lacking {missing}\n{output}")
        else:
            print(f"ok: {name}")
    print(f"{len(CASES) - failed} of {len(CASES)} cases passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
