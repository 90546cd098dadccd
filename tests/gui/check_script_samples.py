"""Every script shipped for the program (each .py file of the folders given
but the tools that start with "#!" and run on their own: the samples, the
demo) compiles, and its declaration
(the first string in three double quotes, as the script panel reads it) is
empty or JSON that Python's own reader takes, with an object at the root: any
other text makes the panel log an error each time it loads the script."""
import glob
import json
import py_compile
import re
import sys
import tempfile

failed = 0
files = sorted(p for folder in sys.argv[1:] for p in glob.glob(folder + "/*.py")
               if not open(p, encoding="utf-8").read().startswith("#!"))
if not files:
    print("no scripts in " + " ".join(sys.argv[1:]))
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
print("%d scripts, %d failed" % (len(files), failed))
sys.exit(1 if failed else 0)
