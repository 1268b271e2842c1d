#!/usr/bin/env bash
# Installs the Debian packages that building and running Bandex need (run),
# or those and what testing it needs too (all, the default).
# Idempotent and non-interactive: apt runs only when something is missing.
set -euo pipefail

# What building and running the program need: `install-deps.sh run`.
run_packages=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev
    fonts-dejavu-core
)
# What checking it needs besides: `install-deps.sh` (everything).
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    desktop-file-utils appstream
    clang-format git
    # make soak-latency SOAK_PLATFORM=xcb: a virtual X server
    xvfb xauth
    # make test-windows-core: the core built for Windows, its tests run under
    # Wine, with GoogleTest built from its sources
    g++-mingw-w64-x86-64-posix wine wine64 googletest
)

case "${1:-all}" in
run) packages=("${run_packages[@]}") ;;
all) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: install-deps.sh [run|all]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        sudo_cmd=(sudo)
    else
        echo "These packages are missing and this user cannot install them: ${missing[*]}" >&2
        exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
