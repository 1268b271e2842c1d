#!/usr/bin/env bash
# CPU use of Bandex under a virtual X server, idle and while a mouse button is
# held still during a drag. Needs Xvfb and xdotool (installed when missing).
# Usage: benchmarks/idle/measure_idle_cpu.sh [build-dir]
set -euo pipefail
build=${1:-build}
probe="$build/benchmarks/idle/drag_idle_probe"
[ -x "$probe" ] || { echo "build first: $probe is missing" >&2; exit 1; }
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "installing $tool"; apt-get install -y -qq xvfb xdotool >/dev/null; }
done

display=:93
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; kill $pid 2>/dev/null; rm -f "$log"' EXIT
sleep 1
log=$(mktemp)
DISPLAY=$display "$probe" >"$log" 2>&1 &
pid=$!
sleep 2

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
measure() { # seconds -> percent of one core
    local before after
    before=$(ticks); sleep "$1"; after=$(ticks)
    awk -v d="$((after - before))" -v hz="$hz" -v s="$1" 'BEGIN { printf "%.2f", 100 * d / hz / s }'
}

echo "idle: $(measure 10) % of one core"
# The bench picture starts 4 pixels in; the pipette image lies at (80, 100).
DISPLAY=$display xdotool mousemove 100 140 mousedown 1
sleep 0.5
echo "button held still during a drag: $(measure 10) % of one core"
DISPLAY=$display xdotool mousemove 200 200
sleep 0.2
DISPLAY=$display xdotool mouseup 1
sleep 0.3
cat "$log"
