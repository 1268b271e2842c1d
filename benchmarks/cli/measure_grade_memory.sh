#!/usr/bin/env bash
# Time and peak memory of `bandex grade` on a class's hand-ins: the hand-ins
# are read one at a time (twice: checked, then graded), so the peak should
# stay the same from a thousand hand-ins to ten thousand.
# The hand-ins are made from the true maps (`bandex answers`), each site
# moved by up to 100 bp, every seventh missing a site, every eleventh with
# one too many, and every other linear map mirrored; a circular map starts
# where the answers start it, at a site of the lowest-numbered enzyme.
# Prints hand-ins, peak resident memory (kB, from /usr/bin/time -v), wall
# time, and the mean score of the CSV written.
# Usage: benchmarks/cli/measure_grade_memory.sh [build-dir] [hand-ins...]
set -euo pipefail
build=${1:-build}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 10000)
bandex="$build/app/bandex"
[ -x "$bandex" ] || { echo "build first: $bandex is missing" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is needed (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%10s %12s %10s %12s\n' hand-ins "peak kB" seconds "mean score"
for count in "${counts[@]}"; do
    rm -rf "$work/handins" && mkdir "$work/handins"
    # Names and numbers mixed, as a class would hand in.
    awk -v n="$count" 'BEGIN { for (i = 0; i < n; i++) print (i % 2 ? "Student " i : 1000 + i % 9000) }' \
        >"$work/students.txt"
    "$bandex" answers "@$work/students.txt" | tr -d '\r' | awk -v dir="$work/handins" '
        function flush(   file, k, p) {
            file = sprintf("%s/%06d.txt", dir, made++)
            print "Bandex map" > file
            if (name != "") print "Student: " name > file
            print "Number: " number > file
            print "Form: " (circular ? "circular" : "linear") > file
            print "Length: " length_ > file
            for (k = 1; k <= sites; k++) {
                if (made % 7 == 0 && k == 1) continue          # a site missed
                p = position[k] + (k * 37 + made) % 201 - 100   # measured within 100 bp
                if (!circular && made % 2 == 0) p = length_ - p # a linear map from its other end
                if (p < 0) p = 0
                if (p > length_) p = length_
                print enzyme[k], p > file
            }
            if (made % 11 == 0) print "EcoRI", int(length_ / 3) > file   # a site too many
            close(file)
            print file > (dir "/../handins.txt")
        }
        /^\$$/ { name = ""; sites = 0; next }
        /^Student Name:  / { name = substr($0, 16); next }
        /^Student No\./ { number = $3; next }
        /^Length =/ { length_ = $3; next }
        /^CIRCULAR$/ { circular = 1; next }
        /^LINEAR$/ { circular = 0; next }
        /^Number of sites per enzyme$/ { flush(); next }
        NF == 2 && $1 ~ /^[0-9]+$/ && $2 ~ /^[A-Za-z]+$/ {
            if (circular && $1 == length_) next   # the circle closed at its origin again
            sites++; position[sites] = $1; enzyme[sites] = $2
        }'
    /usr/bin/time -v -o "$work/time.txt" "$bandex" grade "@$work/handins.txt" >"$work/grades.csv"
    peak=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
    wall=$(awk -F': ' '/Elapsed \(wall clock\) time/ { print $2 }' "$work/time.txt")
    lines=$(($(wc -l <"$work/grades.csv") - 1))
    [ "$lines" -eq "$count" ] || { echo "graded $lines of $count hand-ins" >&2; exit 1; }
    mean=$(awk -F, 'NR > 1 { sum += $(NF - 1) } END { printf "%.1f", sum / (NR - 1) }' "$work/grades.csv")
    printf '%10s %12s %10s %12s\n' "$count" "$peak" "$wall" "$mean"
done
