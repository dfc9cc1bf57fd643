#!/usr/bin/env bash
# once_more.sh <test> [args...]: runs an end-to-end test and, when it fails
# (a skip, 77, is no failure), runs it once more.  For a play whose known
# intermittent fault has no cause found yet: the first attempt's output
# stays in the log with its evidence, a fault that shows every time still
# fails, and the note line says that a retry was needed.
"$@"
status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] && exit "$status"
echo "note: the first attempt failed (status $status, output above); once more"
exec "$@"
