"""Every sample script compiles, and its declaration (the first string in three
double quotes, as the script panel reads it) is JSON that Python's own reader
takes, with an object at the root."""
import glob
import json
import py_compile
import re
import sys
import tempfile

failed = 0
files = sorted(glob.glob(sys.argv[1] + "/*.py"))
if not files:
    print("no sample scripts in " + sys.argv[1])
    sys.exit(1)
with tempfile.TemporaryDirectory() as out:
    for path in files:
        try:
            py_compile.compile(path, cfile=out + "/c.pyc", doraise=True)
            text = open(path, encoding="utf-8").read()
            match = re.search(r'"""([\w\W]*?)"""', text)
            if match and match.group(1).strip():
                if not isinstance(json.loads(match.group(1)), dict):
                    raise ValueError("the declaration is not an object")
        except Exception as error:  # noqa: BLE001 - every failure is reported
            print("%s: %s" % (path, error))
            failed += 1
sys.exit(1 if failed else 0)
