#!/usr/bin/python3
"""The API reference check catches each way the program and docs/api.md drift.

Each case copies the sources tools/apidoc/apidoc.py reads into a temporary
tree, makes one change there (as a developer would, in code or in the
document), and runs the check on that tree. The unchanged tree must pass.

Usage: apidoc_drift.py <source root>
"""
import os
import shutil
import subprocess
import sys
import tempfile

SOURCES = [
    "lib/include/ob/core/vocab",
    "lib/src/grid/grid.cpp",
    "lib/src/grid/grid_cmd_handlers.cpp",
    "lib/src/grid/grid_cmd_camera_handlers.cpp",
    "lib/src/grid/grid_camera_record.cpp",
    "lib/src/grid/grid_photo_record.cpp",
    "lib/src/grid/grid_announce.cpp",
    "lib/src/app/api/api.cpp",
    "lib/src/camera/camera_camera.cpp",
    "docs/api.md",
]

# (what changes, file, text replaced, replacement, expected exit code)
CASES = [
    ("nothing", None, None, None, 0),
    ("a hand edit of a generated row", "docs/api.md", "| `CameraLatchIndex` | S32 |", "| `CameraLatchIndex` | U32 |", 1),
    ("a field's type in the vocabulary", "lib/include/ob/core/vocab/MsgParam.def",
     '"PhotoRating", U32)', '"PhotoRating", S32)', 1),
    ("a new enumeration value", "lib/include/ob/core/vocab/CameraFocusStep.def",
     'VOCAB_END', 'VOCAB_ROW(CAMERAFOCUSSTEP, Far4, 6, "Far4")\nVOCAB_END', 1),
    ("a new client message", "lib/include/ob/core/vocab/GridMsg.def",
     'VOCAB_END', 'VOCAB_ROW(GRIDMSG, Frobnicate, 2065, "Frobnicate")\nVOCAB_END', 2),
    ("a request nobody answers any more", "lib/src/grid/grid_cmd_camera_handlers.cpp",
     "{GRIDMSG_Format, on_format},", "", 2),
    ("a camera record field the reference lacks", "lib/src/grid/grid_camera_record.cpp",
     "TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumCards, cam.num_cards));",
     "TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumCards, cam.num_cards));"
     "TRY(msgbuilder_add_s32(b, MSGPARAM_CameraLatchIndex, 0));", 2),
    ("a new option", "lib/src/camera/camera_camera.cpp",
     "OB_PATH(1015, application_name),", "OB_PATH(1015, application_name), OB_BOOL(1142, auto_import),", 1),
]


def copy_tree(root, target):
    for path in SOURCES:
        source = os.path.join(root, path)
        destination = os.path.join(target, path)
        os.makedirs(os.path.dirname(destination), exist_ok=True)
        if os.path.isdir(source):
            shutil.copytree(source, destination)
        else:
            shutil.copy(source, destination)


def main():
    root = sys.argv[1]
    tool = os.path.join(root, "tools", "apidoc", "apidoc.py")
    failures = 0
    for what, path, old, new, expected in CASES:
        target = tempfile.mkdtemp()
        try:
            copy_tree(root, target)
            if path is not None:
                file = os.path.join(target, path)
                with open(file, encoding="utf-8") as f:
                    text = f.read()
                if old not in text:
                    print("FAIL: %s: %r is not in %s" % (what, old, path))
                    failures += 1
                    continue
                with open(file, "w", encoding="utf-8") as f:
                    f.write(text.replace(old, new, 1))
            run = subprocess.run([sys.executable, tool, "--root", target, "--check",
                                  os.path.join(target, "docs", "api.md")], capture_output=True, text=True)
            if run.returncode != expected:
                print("FAIL: %s: exit %d, expected %d\n%s%s" % (what, run.returncode, expected, run.stdout, run.stderr))
                failures += 1
            else:
                print("ok: %s (exit %d)" % (what, run.returncode))
        finally:
            shutil.rmtree(target, ignore_errors=True)
    print("%d passed, %d failed" % (len(CASES) - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
