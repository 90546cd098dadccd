#!/usr/bin/env bash
# Runs a test that starts the program and fails it when any start of the
# program raised an assertion, whatever the test itself checked: the program
# appends each assertion to the file QUILLON_ASSERT_FILE names.
# Usage: fail_on_assert.sh <test command> [<argument>...]
set -u
asserts=$(mktemp "${TMPDIR:-/tmp}/quillon-asserts.XXXXXX") || exit 1
export QUILLON_ASSERT_FILE=$asserts
"$@"
rc=$?
if [ -s "$asserts" ]; then
  echo "FAIL: the program raised assertions:"
  cat "$asserts"
  [ $rc -ne 0 ] || rc=1
fi
rm -f "$asserts"
exit $rc
