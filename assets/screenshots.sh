#!/usr/bin/env bash
# Regenerates the instructions page's three screenshots from the program's own windows
# (assets/screenshot_*.png). Run after a change to the settings window or the consoles.
# The windows are drawn with the faces set-up installs alone (tests/screenshots/fonts.conf,
# which the screenshot test uses too), whatever other faces the machine holds.
set -euo pipefail
cd "$(dirname "$0")/.."
QC_BUILD_DIR=${QC_BUILD_DIR:-build} scripts/build
FONTCONFIG_FILE="$PWD/tests/screenshots/fonts.conf" QT_QPA_PLATFORM=offscreen \
    "${QC_BUILD_DIR:-build}/assets/screenshots/qc_screenshots" assets
