#!/usr/bin/env bash
# Regenerates the instructions page's three screenshots from the program's own windows
# (assets/screenshot_*.png). Run after a change to the settings window or the consoles.
set -euo pipefail
cd "$(dirname "$0")/.."
QC_BUILD_DIR=${QC_BUILD_DIR:-build} scripts/build
QT_QPA_PLATFORM=offscreen "${QC_BUILD_DIR:-build}/assets/screenshots/qc_screenshots" assets
