#!/usr/bin/env bash
# Peak memory of `bandex answers` on long student lists: a list is streamed,
# so the peak should stay the same from a thousand students to a million.
# Prints students, peak resident memory (kB, from /usr/bin/time -v), wall
# time and the size of the answers written.
# Usage: benchmarks/cli/measure_student_list_memory.sh [build-dir] [students...]
set -euo pipefail
build=${1:-build}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 100000 1000000)
bandex="$build/app/bandex"
[ -x "$bandex" ] || { echo "build first: $bandex is missing" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is needed (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%10s %12s %10s %14s\n' students "peak kB" seconds "answers bytes"
for count in "${counts[@]}"; do
    # Names and numbers mixed, as a class list would hold them.
    awk -v n="$count" 'BEGIN { for (i = 0; i < n; i++) print (i % 2 ? "Student " i : 1000 + i % 9000) }' \
        >"$work/list.txt"
    bytes=$(/usr/bin/time -v -o "$work/time.txt" "$bandex" answers "@$work/list.txt" | wc -c)
    peak=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
    wall=$(awk -F': ' '/Elapsed \(wall clock\) time/ { print $2 }' "$work/time.txt")
    printf '%10s %12s %10s %14s\n' "$count" "$peak" "$wall" "$bytes"
done
