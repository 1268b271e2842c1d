#!/usr/bin/env bash
# Start-up of Bandex against a bare Qt main window with a menu bar, side by
# side under a virtual X server: the time from process start until the window
# is on screen (for Bandex: the welcome window, its second window) and the
# peak memory (VmHWM) at that moment. Needs Xvfb and xdotool.
# Usage: benchmarks/startup/measure_startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
bandex="$build/app/bandex"
bare="$build/benchmarks/startup/startup_bare_window"
for program in "$bandex" "$bare"; do
    [ -x "$program" ] || { echo "build first: $program is missing" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is needed (apt-get install xvfb xdotool)" >&2; exit 1; }
done

display=:95
# -noreset: the server would otherwise start over each time its last client
# leaves, and refuse the next program that connects meanwhile.
Xvfb "$display" -noreset -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
pid=
trap 'kill $xvfb 2>/dev/null; [ -n "$pid" ] && kill $pid 2>/dev/null; true' EXIT
export DISPLAY=$display
# Wait for this script's own server (a server of an earlier run may still be
# going away on the same display), and stop if it never comes up.
for ((i = 0; i < 200; i++)); do
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb could not start on $display" >&2; exit 1; }
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.05
done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "Xvfb on $display did not answer" >&2; exit 1; }

# One start: prints "milliseconds peak-kB" once `windows` windows of the
# process are on screen.
measure() { # program windows
    local start now count
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    while :; do
        count=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l || true)
        [ "$count" -ge "$2" ] && break
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended before its window showed" >&2; exit 1; }
    done
    now=$(date +%s%N)
    local peak
    peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    echo "$(((now - start) / 1000000)) $peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

bareTimes=() bareMemory=() bandexTimes=() bandexMemory=()
measure "$bare" 1 >/dev/null # warm the caches for both
for ((i = 0; i < runs; i++)); do
    read -r t m < <(measure "$bare" 1)
    bareTimes+=("$t") bareMemory+=("$m")
    read -r t m < <(measure "$bandex" 2)
    bandexTimes+=("$t") bandexMemory+=("$m")
done

bt=$(printf '%s\n' "${bareTimes[@]}" | median)
bm=$(printf '%s\n' "${bareMemory[@]}" | median)
xt=$(printf '%s\n' "${bandexTimes[@]}" | median)
xm=$(printf '%s\n' "${bandexMemory[@]}" | median)
echo "median of $runs starts each"
printf '%-28s %8s ms %10s kB\n' "bare main window + menus" "$bt" "$bm"
printf '%-28s %8s ms %10s kB\n' "Bandex to its welcome window" "$xt" "$xm"
awk -v a="$xt" -v b="$bt" -v c="$xm" -v d="$bm" \
    'BEGIN { printf "ratio: time %.2f x, peak memory %.2f x\n", a / b, c / d }'
