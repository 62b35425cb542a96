#!/usr/bin/env bash
# Renders every picture in assets/ from the drawings in assets/tools/.
#   assets/render.sh [--preview DIR]
# Needs Qt 6 (qt6-base-dev), cmake and qrencode (Debian package qrencode). The tool is
# built in a temporary folder; with --preview the station window's module area, with
# knobs and lit lamps laid over the drawing, is written into DIR for checking.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
preview=""
if [[ ${1:-} == --preview ]]; then
    preview=$(mkdir -p "$2" && cd "$2" && pwd)
fi

if ! command -v qrencode >/dev/null; then
    echo "render.sh: qrencode is missing; install the Debian package qrencode" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-assets.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake -S "$here/tools" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/build" >/dev/null

# The about window's hyperlink leads to the same address.
qrencode -l M -s 1 -m 0 -t PNG -o "$work/qr_modules.png" "https://www.quorvel.com"

QT_QPA_PLATFORM=offscreen "$work/build/render_assets" "$here" "$work/qr_modules.png" $preview
echo "render.sh: pictures written to $here${preview:+, preview to $preview}"
