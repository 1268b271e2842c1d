#!/usr/bin/env bash
# Installs the build into a fresh folder, as `cmake --install` does for a lab,
# and checks what a desktop needs: the program, its launcher, its software-
# centre description and its icon, each in its standard place and valid, and
# the installed program running away from the build tree.
# Usage: check_install.sh BUILD_DIR
# Exits 77 (skipped) only when a validator is not installed.
set -euo pipefail

build_dir=$1
id=org.bandex.Bandex

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expected=(
    "bin/bandex"
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
)
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/bandex" ] || fail "bin/bandex is not executable"
[ $failures -eq 0 ] || exit 1

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icon="$prefix/share/icons/hicolor/scalable/apps/$id.svg"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"
# The installed tree as a whole: the description's launcher and icon must be there.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

# The launcher starts the installed program and shows the installed icon.
grep -qx "Exec=bandex" "$desktop" || fail "the launcher does not start bandex"
grep -qx "Icon=$id" "$desktop" || fail "the launcher's icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the description does not launch $id.desktop"
grep -q "<svg" "$icon" || fail "the icon is not an SVG picture"

# The installed program runs on its own: it answers without a window.
if ! answers=$("$prefix/bin/bandex" answers ANNA 2>&1); then
    fail "the installed bandex does not run: $answers"
fi

[ $failures -eq 0 ] || exit 1
echo "Installed and valid: ${expected[*]}"
