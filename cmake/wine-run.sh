#!/bin/sh
# Runs a Windows program under Wine for ctest: wine-run.sh WINE PROGRAM ARGS...
#
# The first program in a prefix whose Wine server is not running starts the
# server and Wine's own processes (the desktop, the services), and these
# inherit that program's output. Were it ctest's pipe, ctest would wait for
# them to end, long after the program has: the output goes to a file and is
# printed once the program has ended.
output=$(mktemp) || exit 1
"$@" >"$output" 2>&1
status=$?
cat "$output"
rm -f "$output"
exit $status
