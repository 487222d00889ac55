#!/usr/bin/env bash
# Installs the build in $1 under a temporary prefix, and follows the desktop entry from there.
set -euxo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix"

entry=$prefix/share/applications/velmora.desktop
desktop-file-validate "$entry"
test -x "$prefix/bin/$(sed -n 's/^Exec=//p' "$entry")"
for size in 16x16 32x32; do
  test -s "$prefix/share/icons/hicolor/$size/apps/$(sed -n 's/^Icon=//p' "$entry").png"
done
