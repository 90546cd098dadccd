#!/usr/bin/env python3
"""Checks the program's translation catalogues (app/translations/oblib_*.ts)
and our own catalogues of Qt's texts (app/translations/qt/qtbase_*.ts).

Usage: check_catalogues.py CATALOGUE_FOLDER

Each entry must be translated and finished (the build ships only finished
ones, so an unfinished entry would show in English), and its translation must
keep what the code fills in or relies on: the %1..%9 and %n arguments, the
product name placeholder APPNAME, the HTML tags, and the leading space of unit
suffixes like " ms". A plural entry needs at least one form, none empty. The
catalogue's language attribute names its own locale, which QTranslator
reports. Prints one line per fault and ends with the counts.

Qt's own texts: the Qt widgets the program's sources use show texts of Qt's
(menus of text fields and scroll bars, the shortcut editor and key names,
standard buttons, file and colour dialogs). Each offered language must have
them all in the Qt catalogue the build ships: Debian's qtbase_<locale>.qm
(read with lconvert) together with our own qt/qtbase_<locale>.ts, or ours
alone where Debian has none.
"""
import re
import shutil
import subprocess
import sys
import tempfile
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
    locale = path.stem.split("_", 1)[1]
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


ROOT = Path(__file__).resolve().parent.parent.parent
SOURCES = ["lib/src/app", "lib/include/ob/gui", "lib/include/ob/app"]
DEBIAN_QT = Path("/usr/share/qt6/translations")
LCONVERT = shutil.which("lconvert", path="/usr/lib/qt6/bin") or shutil.which("lconvert")

TEXT_MENU = ["&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"]
KEYS = ["Ctrl", "Shift", "Alt", "Meta", "Num", "+", "F%1", "Esc", "Tab", "Backtab", "Backspace", "Return", "Enter",
        "Ins", "Del", "Pause", "Print", "SysReq", "Home", "End", "Left", "Up", "Right", "Down", "PgUp", "PgDown",
        "CapsLock", "NumLock", "ScrollLock", "Menu", "Space"]
SCROLL_MENU = ["Scroll here", "Top", "Bottom", "Page up", "Page down", "Scroll up", "Scroll down", "Left edge",
               "Right edge", "Page left", "Page right", "Scroll left", "Scroll right"]
# Qt classes (a word in the sources) and the Qt texts they show, as Qt asks
# for them: (context, source).
QT_TEXTS = [
    (r"QLineEdit|QSpinBox|QDoubleSpinBox|QComboBox|QInputDialog", [("QLineEdit", t) for t in TEXT_MENU]),
    (r"QSpinBox|QDoubleSpinBox|QTimeEdit|QDateTimeEdit|QInputDialog",
     [("QAbstractSpinBox", t) for t in ["&Select All", "&Step up", "Step &down"]]),
    (r"QPlainTextEdit|QTextEdit|QTextBrowser", [("QWidgetTextControl", t) for t in TEXT_MENU]),
    (r"QTextBrowser", [("QWidgetTextControl", "Copy &Link Location")]),
    (r"QScrollArea|QAbstractScrollArea|QTableView|QListView|QTreeView|QPlainTextEdit|QTextEdit|QScrollBar",
     [("QScrollBar", t) for t in SCROLL_MENU]),
    (r"QKeySequenceEdit", [("QKeySequenceEdit", "Press shortcut")] + [("QShortcut", k) for k in KEYS]),
    (r"QKeySequence|setShortcut", [("QShortcut", k) for k in ["Ctrl", "+", "Esc", "F%1"]]),
    (r"QMessageBox", [("QPlatformTheme", t) for t in ["OK", "Cancel", "&Yes", "&No"]] +
     [("QMessageBox", t) for t in ["Show Details...", "Hide Details..."]]),
    (r"QDialogButtonBox", [("QPlatformTheme", t) for t in ["OK", "Cancel", "Close", "Apply"]]),
    (r"QInputDialog", [("QPlatformTheme", t) for t in ["OK", "Cancel"]]),
    (r"QDockWidget", [("QDockWidget", t) for t in
                      ["Float", "Undocks and re-attaches the dock widget", "Close", "Closes the dock widget"]]),
    (r"QTabBar|QTabWidget", [("QTabBar", t) for t in ["Scroll Left", "Scroll Right"]]),
    (r"QColorDialog", [("QColorDialog", t) for t in
                       ["Select Color", "Hu&e:", "&Sat:", "&Val:", "&Red:", "&Green:", "Bl&ue:", "A&lpha channel:",
                        "&HTML:", "&Basic colors", "&Custom colors", "&Add to Custom Colors", "&Pick Screen Color"]]),
    (r"QFileDialog", [("QFileDialog", t) for t in
                      ["Look in:", "Back", "Go back", "Forward", "Go forward", "Parent Directory",
                       "Go to the parent directory", "Create New Folder", "Create a New Folder", "List View",
                       "Change to list view mode", "Detail View", "Change to detail view mode", "Sidebar",
                       "List of places and bookmarks", "Files of type:", "File &name:", "&Open", "&Choose",
                       "All Files (*)", "&Rename", "&Delete", "Show &hidden files", "&New Folder",
                       "Find Directory", "Directories", "Directory:", "Open"]] +
     [("QFileSystemModel", t) for t in ["Computer", "Name", "Size", "Type", "Date Modified"]] +
     [("QAbstractFileIconProvider", t) for t in ["Drive", "Folder"]] + [("QPlatformTheme", "Open")]),
]


def qt_texts_used(root):
    """The (context, source) pairs of Qt's texts that the sources' widgets show."""
    code = "\n".join(p.read_text(encoding="utf-8", errors="replace") for folder in SOURCES
                     for p in sorted((root / folder).rglob("*")) if p.suffix in (".cpp", ".h"))
    used = []
    for classes, texts in QT_TEXTS:
        if re.search(r"\b(?:" + classes + r")\b", code):
            used += [t for t in texts if t not in used]
    return used


def finished_texts(path):
    """The (context, source) pairs a catalogue translates."""
    found = set()
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if (translation.text or "").strip() or any(f.text for f in translation.iter("numerusform")):
                found.add((context.findtext("name"), message.findtext("source") or ""))
    return found


def check_qt(folder, locales, root, debian=DEBIAN_QT):
    """Faults of the Qt catalogues the build ships for each locale."""
    faults = []
    used = qt_texts_used(root)
    for locale in locales:
        ours = folder / "qt" / f"qtbase_{locale}.ts"
        shipped = debian / f"qtbase_{locale}.qm"
        have = finished_texts(ours) if ours.exists() else set()
        if shipped.exists():
            if not LCONVERT:
                continue  # Debian's cannot be read here; the build still ships it
            with tempfile.TemporaryDirectory() as tmp:
                dump = Path(tmp) / "debian.ts"
                subprocess.run([LCONVERT, "-i", str(shipped), "-o", str(dump)], check=True)
                have |= finished_texts(dump)
        elif not ours.exists():
            faults.append(f"qtbase_{locale}: no catalogue of Qt's texts (Debian has none): add qt/qtbase_{locale}.ts")
            continue
        faults += [f"qtbase_{locale}: Qt's {context}: {source!r} untranslated: add it to qt/qtbase_{locale}.ts"
                   for context, source in used if (context, source) not in have]
    return faults


def main():
    folder = Path(sys.argv[1])
    catalogues = sorted(folder.glob("oblib_*.ts"))
    qt_catalogues = sorted((folder / "qt").glob("qtbase_*.ts"))
    all_faults, entries = [], 0
    for path in catalogues + qt_catalogues:
        count, faults = check(path)
        entries += count
        all_faults += faults
    locales = [path.stem[len("oblib_"):] for path in catalogues]
    qt_faults = check_qt(folder, locales, ROOT)
    for fault in all_faults + qt_faults:
        print(fault)
    print(f"{len(catalogues)} catalogues and {len(qt_catalogues)} of Qt's texts, {entries} entries")
    print(f"{entries - len(all_faults)} passed, {len(all_faults) + len(qt_faults)} failed")
    return 1 if all_faults or qt_faults or not catalogues else 0


if __name__ == "__main__":
    sys.exit(main())
